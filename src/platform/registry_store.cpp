#include "platform/registry_store.h"

#include "platform/autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A value name and a key-path component are kept percent-encoded and in lower case (the registry
// compares them without regard to case), so that no character of theirs can reach the INI file's
// own syntax. "@" (never produced by the encoding) is the key's default value and "@@" marks a key
// that exists without values.
const QString kDefaultValue = QStringLiteral("@");
const QString kKeyMarker = QStringLiteral("@@");

QString encode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toLower()));
}

QStringList keyComponents(const QString& keyPath) {
    QStringList parts;
    for (const QString& part : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << encode(part);
    return parts;
}

QString rootGroup(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
}

QString groupOf(RegistryRoot root, const QString& keyPath) {
    QStringList parts = keyComponents(keyPath);
    parts.prepend(rootGroup(root));
    return parts.join(QLatin1Char('/'));
}

QString valueKey(const QString& valueName) {
    return valueName.isEmpty() ? kDefaultValue : encode(valueName);
}

bool isRunValue(const QString& keyPath, const QString& valueName) {
    return groupOf(RegistryRoot::LocalMachine, keyPath) ==
               groupOf(RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run")) &&
           valueName.compare(QLatin1String("Quarvelline"), Qt::CaseInsensitive) == 0;
}

bool keyExists(QSettings& store, const QString& group) {
    store.beginGroup(group);
    const bool exists = !store.childKeys().isEmpty() || !store.childGroups().isEmpty();
    store.endGroup();
    return exists;
}

void createKey(QSettings& store, RegistryRoot root, const QString& keyPath) {
    QStringList parts = keyComponents(keyPath);
    QString group = rootGroup(root);
    for (const QString& part : parts) {
        group += QLatin1Char('/') + part;
        if (!keyExists(store, group))
            store.setValue(group + QLatin1Char('/') + kKeyMarker, QString());
    }
}

}  // namespace

QString NotCreated() { return QStringLiteral("not created"); }

QString RegistryFilePath() {
    const QString fromEnvironment = qEnvironmentVariable("QUARVELLINE_REGISTRY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Quarvelline/registry.ini");
}

namespace {
struct Store {
    Store() : settings(RegistryFilePath(), QSettings::IniFormat) {}
    QSettings settings;
};
void ensureFolder() {
    QDir().mkpath(QFileInfo(RegistryFilePath()).absolutePath());
}
}

void CreateRegKey(RegistryRoot root, const QString& keyPath) {
    ensureFolder();
    Store store;
    createKey(store.settings, root, keyPath);
    store.settings.sync();
}

void SetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName, const QString& value) {
    ensureFolder();
    {
        Store store;
        // The key is made when missing: a setting written before its key existed would be lost.
        createKey(store.settings, root, keyPath);
        store.settings.setValue(groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName), value);
        store.settings.sync();
    }
    if (isRunValue(keyPath, valueName))
        WriteAutostartEntry();
}

QString GetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    if (!QFileInfo::exists(RegistryFilePath()))
        return NotCreated();
    Store store;
    const QVariant value = store.settings.value(groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName));
    if (!value.isValid())
        return NotCreated();
    return value.toString();
}

void DeleteRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    if (QFileInfo::exists(RegistryFilePath())) {
        Store store;
        const QString key = groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName);
        if (store.settings.contains(key)) {
            // Keep the key itself when its last value goes.
            createKey(store.settings, root, keyPath);
            store.settings.remove(key);
            store.settings.sync();
        }
    }
    if (isRunValue(keyPath, valueName))
        RemoveAutostartEntry();
}

void DeleteRegKey(RegistryRoot root, const QString& keyPath) {
    if (keyComponents(keyPath).isEmpty())
        return;  // never the whole root
    if (QFileInfo::exists(RegistryFilePath())) {
        Store store;
        store.settings.remove(groupOf(root, keyPath));
        store.settings.sync();
    }
    const QString run = groupOf(RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
    const QString deleted = groupOf(RegistryRoot::LocalMachine, keyPath);
    if (root == RegistryRoot::LocalMachine && (run == deleted || run.startsWith(deleted + QLatin1Char('/'))))
        RemoveAutostartEntry();
}

bool RegKeyExists(RegistryRoot root, const QString& keyPath) {
    if (!QFileInfo::exists(RegistryFilePath()))
        return false;
    Store store;
    return keyExists(store.settings, groupOf(root, keyPath));
}
