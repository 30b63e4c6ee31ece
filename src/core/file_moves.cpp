#include "core/file_moves.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QDir>

bool IsPlainFile(const QFileInfo& info) { return !info.isSymLink() && info.isFile(); }

// Every entry of the folder (links and folders too) whose name equals name without regard to
// case; the exact spelling first.
QFileInfoList Namesakes(const QString& folder, const QString& name) {
    QFileInfoList exact, other;
    if (folder.isEmpty())
        return exact;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (info.fileName() == name)
            exact << info;
        else if (info.fileName().compare(name, Qt::CaseInsensitive) == 0)
            other << info;
    }
    return exact + other;
}

// The first name of the folder free of any namesake: name, then "Base (2).ext", "Base (3).ext"...
QString FreeName(const QString& folder, const QString& name) {
    if (Namesakes(folder, name).isEmpty())
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        // One pass of arguments: a "%1" in the name itself is never replaced.
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base, QString::number(n), extension);
        if (Namesakes(folder, candidate).isEmpty())
            return candidate;
    }
}

// Moves the regular file source into targetFolder under targetName: a safe save of its copy, with
// its permissions and modification time, onto the name (replacing a file of that name only when
// replace is set), then the deletion of the source. Throws RuntimeError; the source stays
// whenever the copy is not in place.
void MoveFile(FileSystem& files, const QFileInfo& source, const QString& targetFolder, const QString& targetName,
              bool replace) {
    if (!IsPlainFile(source))
        throw RuntimeError(RuntimeError::FileNotFound);
    if (targetFolder.isEmpty() || !QFileInfo(targetFolder).isDir())
        throw RuntimeError(RuntimeError::PathNotFound);
    const QString targetPath = QDir(targetFolder).filePath(targetName);
    // The moved file keeps its modification time: the next namesake is compared by it.
    SaveCopy(files, source.filePath(), targetPath, replace ? SafeSave::Replace : SafeSave::NoReplace, true);
    if (const int error = files.remove(source.filePath()))
        throw FileErrorOfErrno(error, source.filePath());
}

// A move with its failure reported: message 10025 with the error and the file's name.
bool MoveOrReport(AppState& app, const QFileInfo& source, const QString& targetFolder, const QString& targetName,
                  bool replace) {
    try {
        MoveFile(*app.services.fileSystem, source, targetFolder, targetName, replace);
        return true;
    } catch (const RuntimeError& error) {
        ShowMessage(app, 10025,
                    {.after = error.braced() + QStringLiteral(" (") + CapitalizeFirst(source.fileName()) + QLatin1Char(')'), .buttons = MsgBox::IconStop});
        return false;
    }
}

// Sets a file aside in the Temp folder under the first free form of name; the name it took, or
// an empty text when it could not be moved (the failure is reported). When the name was taken
// there already, a message tells the user (who was just told of shownName) where the file is.
QString TempNameFor(const AppState& app, const QString& name) {
    const QString folder = app.folders.TempFolder;
    return QFileInfo(folder).isDir() ? FreeName(folder, name) : name;
}

QString SetAsideInTemp(AppState& app, const QFileInfo& source, const QString& name, const QString& shownName) {
    const QString folder = app.folders.TempFolder;
    const QString target = TempNameFor(app, name);
    if (!MoveOrReport(app, source, folder, target, false))
        return QString();
    if (target != name)
        ShowMessage(app, 30683, {.inBar = shownName, .after = target, .buttons = MsgBox::IconInformation});
    return target;
}

