#include "platform/ui/desktop_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Whether the desktop names a program for files of this type. The desktop's opener reports
// success as soon as it has started, even when no program takes the file, so the question is
// asked first where the desktop can answer it (xdg-mime); without it the opener decides alone.
bool DesktopHasProgramFor(const QString& mimeType) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit)
        return true;  // no answer: let the opener try
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool DesktopShell::openUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::openFile(const QString& path) {
    const QFileInfo info(path);
    // A program or script is never started from here.
    if (!info.isFile() || info.isExecutable())
        return false;
    if (!DesktopHasProgramFor(QMimeDatabase().mimeTypeForFile(info).name()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
