#include "platform/ui/desktop_shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Only refusals are tried here: an accepted address would start the desktop's browser.
TEST(DesktopShell, RefusesOtherAddressesMissingFilesAndPrograms) {
    DesktopShell shell;
    for (const char* address : {"ftp://example.org/", "file:///etc/passwd", "javascript:alert(1)", "smb://host/share"})
        EXPECT_FALSE(shell.openUrl(QUrl(address))) << address;
    QTemporaryDir dir;
    EXPECT_FALSE(shell.openFile(dir.filePath("missing.txt")));
    EXPECT_FALSE(shell.openFile(dir.path()));
    const QString script = dir.filePath("run.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(shell.openFile(script));
}
