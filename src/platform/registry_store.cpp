#include "platform/registry_store.h"

#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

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
    return groupOf(RegistryRoot::LocalMachine, keyPath) == groupOf(RegistryRoot::LocalMachine, RunKeyPath()) &&
           valueName.compare(RunValueName(), Qt::CaseInsensitive) == 0;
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

QString RunKeyPath() { return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"); }
QString RunValueName() { return QStringLiteral("Quarvelline"); }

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
// The store's file is read once and kept in memory; every change is written through at once.
// A change of $QUARVELLINE_REGISTRY opens the file it names instead.
class Store {
public:
    static QSettings& reading() { return instance().settings(); }
    static QSettings& writing() {
        Store& store = instance();
        if (!store.folderMade_) {
            QDir().mkpath(QFileInfo(store.path_).absolutePath());
            store.folderMade_ = true;
        }
        return store.settings();
    }

private:
    static Store& instance() {
        static Store store;
        const QString path = RegistryFilePath();
        if (!store.settings_ || store.path_ != path) {
            store.settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
            store.path_ = path;
            store.folderMade_ = false;
        }
        return store;
    }
    QSettings& settings() { return *settings_; }

    std::unique_ptr<QSettings> settings_;
    QString path_;
    bool folderMade_ = false;
};
}  // namespace

void CreateRegKey(RegistryRoot root, const QString& keyPath) {
    QSettings& store = Store::writing();
    createKey(store, root, keyPath);
    store.sync();
}

namespace {

// Writes the store's changes to its file; whether the file holds them. QSettings keeps the first
// error it met, so once the file has refused a change every later one reports failure.
bool synced(QSettings& store) {
    store.sync();
    return store.status() == QSettings::NoError;
}

bool writeValue(RegistryRoot root, const QString& keyPath, const QString& valueName, const QString& value) {
    QSettings& store = Store::writing();
    // The key is made when missing: a setting written before its key existed would be lost.
    createKey(store, root, keyPath);
    store.setValue(groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName), value);
    const bool written = synced(store);
    if (isRunValue(keyPath, valueName))
        WriteAutostartEntry();
    return written;
}

bool removeValue(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    QSettings& store = Store::reading();
    const QString key = groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName);
    bool written = true;
    if (store.contains(key)) {
        // Keep the key itself when its last value goes.
        createKey(store, root, keyPath);
        store.remove(key);
        written = synced(store);
    }
    if (isRunValue(keyPath, valueName))
        RemoveAutostartEntry();
    return written;
}

}  // namespace

void SetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName, const QString& value) {
    writeValue(root, keyPath, valueName, value);
}

QString GetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    const QVariant value = Store::reading().value(groupOf(root, keyPath) + QLatin1Char('/') + valueKey(valueName));
    if (!value.isValid())
        return NotCreated();
    return value.toString();
}

void DeleteRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    removeValue(root, keyPath, valueName);
}

void DeleteRegKey(RegistryRoot root, const QString& keyPath) {
    if (keyComponents(keyPath).isEmpty())
        return;  // never the whole root
    QSettings& store = Store::reading();
    if (keyExists(store, groupOf(root, keyPath))) {
        store.remove(groupOf(root, keyPath));
        store.sync();
    }
    const QString run = groupOf(RegistryRoot::LocalMachine, RunKeyPath());
    const QString deleted = groupOf(RegistryRoot::LocalMachine, keyPath);
    if (root == RegistryRoot::LocalMachine && (run == deleted || run.startsWith(deleted + QLatin1Char('/'))))
        RemoveAutostartEntry();
}

QString KeepDamagedRegistry() {
    const QString path = RegistryFilePath();
    if (!QFileInfo(path).isFile())
        return QString();
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = path + QStringLiteral(".damaged (%1)").arg(n);
    return QFile::copy(path, copy) ? copy : QString();
}

bool RegKeyExists(RegistryRoot root, const QString& keyPath) {
    return keyExists(Store::reading(), groupOf(root, keyPath));
}

QString SettingsStore::value(const QString& keyPath, const QString& valueName) {
    return GetRegValue(RegistryRoot::LocalMachine, keyPath, valueName);
}

bool SettingsStore::setValue(const QString& keyPath, const QString& valueName, const QString& value) {
    return writeValue(RegistryRoot::LocalMachine, keyPath, valueName, value);
}

bool SettingsStore::deleteValue(const QString& keyPath, const QString& valueName) {
    return removeValue(RegistryRoot::LocalMachine, keyPath, valueName);
}

QString SettingsStore::filePath() const { return RegistryFilePath(); }
