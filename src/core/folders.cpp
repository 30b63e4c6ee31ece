/*
 * Settles where the program's data lives and lays out its folder tree on disk. MakeFolders derives
 * each data folder from app.folders.ProgramFolder, so that field must be set before the call. The
 * write probe and the scenario files are both made by exclusive creation through the file-system
 * service, so neither can overwrite a file that is already there.
 */
#include "core/folders.h"

#include "core/app_state.h"
#include "platform/file_system.h"
#include "platform/installation.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

QString ProgramFolderLocation() { return InstalledProgramFolder(); }

bool FolderTakesFiles(AppState& app, const QString& folder) {
    FileSystem& files = *app.services.fileSystem;
    // The process number in the name keeps two running copies of the program from using the same
    // probe.
    const QString probe = QDir(folder).filePath(QStringLiteral(".quarvelline-write-test-%1")
                                                    .arg(QCoreApplication::applicationPid()));
    int error = 0;
    std::unique_ptr<QFile> file = files.open(probe, QIODevice::WriteOnly | QIODevice::NewOnly, error);
    if (!file && error == EEXIST) {
        // A probe left by an ended run of the same number: taken away, then tried again.
        files.remove(probe);
        file = files.open(probe, QIODevice::WriteOnly | QIODevice::NewOnly, error);
    }
    if (!file)
        return false;
    // Closed before removal, since some platforms refuse to delete a file that is still open.
    file->close();
    files.remove(probe);
    return true;
}

void MakeFolders(AppState& app) {
    QString program = app.folders.ProgramFolder;
    // The subfolder and scenario names are appended by plain concatenation, so without this slash
    // "/data/q" would give "/data/qDatabase/".
    if (!program.endsWith(QLatin1Char('/')))
        program += QLatin1Char('/');
    app.folders.ProgramFolder = program;

    struct Entry {
        const char* name;
        QString Folders::*field;
    };
    static const Entry entries[] = {
        {"Database", &Folders::DatabaseFolder}, {"Game", &Folders::GameFolder},
        {"Pik", &Folders::PickFolder},          {"Pool", &Folders::PoolFolder},
        {"Standby", &Folders::StandbyFolder},   {"Temp", &Folders::TempFolder},
        {"Wheel", &Folders::WheelFolder},       {"Win", &Folders::WinFolder},
        {"Download", &Folders::DownloadFolder},
    };
    for (const Entry& entry : entries) {
        const QString folder = program + QLatin1String(entry.name) + QLatin1Char('/');
        app.folders.*entry.field = folder;
        // mkpath also creates missing parents, so the program folder itself comes into being with
        // the first entry.
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            throw RuntimeError(RuntimeError::PathFileAccessError).about(folder);
    }
    for (const char* name : {"Scenario.cd", "Scenario.cs"}) {
        const QString path = program + QLatin1String(name);
        if (QFileInfo::exists(path))
            continue;
        // Exclusive create: a file that appeared meanwhile is never truncated.
        int error = 0;
        const std::unique_ptr<QFile> file =
            app.services.fileSystem->open(path, QIODevice::WriteOnly | QIODevice::NewOnly, error);
        // A failed create counts as an error only if the file is still absent; one made by another
        // process in the meantime serves as well.
        if (!file && !QFileInfo::exists(path))
            throw RuntimeError(RuntimeError::PathFileAccessError).about(path);
    }
}
