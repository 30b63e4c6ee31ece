#pragma once

#include "platform/shell.h"

// The desktop's shell: web and mail addresses and documents through QDesktopServices, the trash
// through QFile::moveToTrash. Only http, https and mailto addresses and regular files that are not
// executable are handed on; a file only when the desktop names a program for its type. main.cpp installs it as app.services.shell.
class DesktopShell : public Shell {
public:
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
};
