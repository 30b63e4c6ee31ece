/*
 * Works out where the program and its data live and records this, with the owner's name, in the
 * registry store. InstallationEntryExists() is more than a test: it makes the program folder, then
 * has RegisterInstallation() write the running program's path. RegisterOwner() is separate and
 * fills in only what the store lacks.
 */
#include "platform/installation.h"

#include "platform/registry_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

QString InstalledProgramFolder() {
    // A folder named by the variable is used as it is, without the program's name added:
    // /srv/x/../lot gives /srv/lot/.
    QString folder = qEnvironmentVariable("QUARVELLINE_HOME");
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (folder.isEmpty())
            folder = QDir::homePath() + QStringLiteral("/.local/share");
        folder += QStringLiteral("/Quarvelline");
    }
    folder = QDir::fromNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
    // cleanPath() drops a trailing slash except for the root, which must not become "//".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString InstalledProgramPath() { return QCoreApplication::applicationFilePath(); }

bool InstallationEntryExists() {
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(InstalledProgramFolder()))
        return false;
    // The registry then reads as an installer would have left it.
    RegisterInstallation();
    return true;
}

bool InstalledProgramExists() {
    const QString path = InstalledProgramPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString AppPathsKey() {
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Quarvelline.exe");
}

void RegisterInstallation() {
    // The empty value name stands for the key's default value.
    SetRegValue(RegistryRoot::LocalMachine, AppPathsKey(), QString(), InstalledProgramPath());
}

QString SystemOwnerName() {
    // A user id without an entry in the user database gives null here, and the USER variable is
    // the last resort.
    if (const passwd* entry = getpwuid(getuid())) {
        // The full name is the first field of the comment, before any comma.
        const QString fullName = QString::fromLocal8Bit(entry->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!fullName.isEmpty())
            return fullName;
        const QString login = QString::fromLocal8Bit(entry->pw_name);
        if (!login.isEmpty())
            return login;
    }
    return qEnvironmentVariable("USER");
}

void RegisterOwner(const QString& keyPath) {
    const QString owner = QStringLiteral("RegisteredOwner");
    const QString organization = QStringLiteral("RegisteredOrganization");
    // Each value is tested by itself, and an empty text counts as stored, so an owner the user has
    // blanked is not filled in again.
    if (GetRegValue(RegistryRoot::LocalMachine, keyPath, owner) == NotCreated())
        SetRegValue(RegistryRoot::LocalMachine, keyPath, owner, SystemOwnerName());
    if (GetRegValue(RegistryRoot::LocalMachine, keyPath, organization) == NotCreated())
        SetRegValue(RegistryRoot::LocalMachine, keyPath, organization, QString());
}
