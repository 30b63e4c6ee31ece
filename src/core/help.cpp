/*
 * Opens the help page in the current language and copies the shipped pages from the resources to
 * disk. ShowHelp opens the file under the program folder, so the pages must have been installed
 * there first.
 */
#include "core/help.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/safe_save.h"
#include "core/texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
// The shipped pages, under the resources' help folder.
const QString kShippedPages = QStringLiteral(":/help");
}  // namespace

void ShowHelp(AppState& app) {
    const QString helpFile = LoadText(app, 67);
    Pause(app, 0.5);
    OpenDocument(app, 1, app.folders.ProgramFolder + helpFile, app.folders.ProgramFolder, 10004, helpFile);
    Pause(app, 0.5);
}

int InstallHelpPages(AppState& app) {
    const QDir target(app.folders.ProgramFolder + QLatin1String(HelpFolderName));
    int written = 0;
    QDirIterator pages(kShippedPages, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString shipped = pages.next();
        // The extra 1 skips the slash: :/help/en/index.html becomes en/index.html.
        const QString relative = shipped.mid(kShippedPages.size() + 1);
        const QString path = target.filePath(relative);
        QFile source(shipped);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = source.readAll();
        QFile present(path);
        // Compared byte for byte, so an edited page is replaced and an identical one is not
        // rewritten.
        if (present.open(QIODevice::ReadOnly) && present.readAll() == content)
            continue;
        // Releases the old page before it is replaced.
        present.close();
        QDir().mkpath(QFileInfo(path).absolutePath());
        SaveFile(*app.services.fileSystem, path, content);
        ++written;
    }
    return written;
}
