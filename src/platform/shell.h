#pragma once

#include <QString>
#include <QUrl>

// What the desktop does for us: open a document or web address, move a file to the trash.
// The program installs the desktop one (platform/ui); logic tests install a recording fake.
class Shell {
public:
    virtual ~Shell() = default;
    // Hands a web or mail address to the desktop; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) { (void)url; return false; }
    // Hands an existing regular file to its associated program; false when that failed.
    virtual bool openFile(const QString& path) { (void)path; return false; }
    // Moves a file to the desktop trash; false when it could not.
    virtual bool moveToTrash(const QString& path);
};
