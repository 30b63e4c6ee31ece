#include "platform/ui/desktop_shell.h"

#include <QDesktopServices>
#include <QFileInfo>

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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
