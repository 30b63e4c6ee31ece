#pragma once

#include "platform/shell.h"

// The desktop's shell: web and mail addresses and documents through QDesktopServices, the trash
// through QFile::moveToTrash. main.cpp installs it as app.services.shell.
class DesktopShell : public Shell {
public:
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
};
