#include "platform/ui/desktop_shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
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

// A document of a type for which the desktop names no program is not handed on, so the caller
// can say where the file is (the desktop's opener would report success and open nothing).
TEST(DesktopShell, RefusesADocumentNoProgramTakes) {
    QTemporaryDir dir;
    // A desktop whose opener starts for anything and whose type table names no program.
    for (const char* name : {"xdg-mime", "xdg-open"}) {
        QFile script(dir.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        QFile::setPermissions(script.fileName(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString document = dir.filePath("Draws.wri");
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text\r\n");
    file.close();

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    const bool opened = DesktopShell().openFile(document);
    qputenv("PATH", path);
    EXPECT_FALSE(opened);
}
