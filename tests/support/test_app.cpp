/*
 * Scripts the program's boxes and sets up the private environment of a test. Each box is recorded
 * first and then answered from its queue, oldest answer first. TestApp points the process's
 * environment variables into its temporary folder, connects the fakes to the application state,
 * and puts the old variables back when destroyed. Since the environment is shared by the whole
 * process, overlapping TestApps must be destroyed in reverse order.
 */
#include "support/test_app.h"

#include <QDir>
#include <QFile>

int ScriptedMessageBoxes::showMessage(int textNumber, const QString& text, const QString& title, int buttons,
                                      bool beep) {
    shown.append({textNumber, text, title, buttons, beep, false, QString()});
    if (!answers.isEmpty())
        return answers.dequeue();
    // The low three bits select the set of buttons; higher bits are ignored here, so 36 and 4
    // count as the same set.
    const int set = buttons & 7;
    return (set == MsgBox::YesNo || set == MsgBox::YesNoCancel) ? MsgBox::NoPressed : MsgBox::OkPressed;
}

QString ScriptedMessageBoxes::askText(int textNumber, const QString& prompt, const QString& title,
                                      const QString& defaultAnswer, bool beep) {
    shown.append({textNumber, prompt, title, 0, beep, true, defaultAnswer});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

QString ScriptedMessageBoxes::askSaveFile(const QString& title, const QString& proposedPath, const QString& filter) {
    saveDialogs.append({title, proposedPath, filter});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

void WriteSetting(Setting key, const QString& value) {
    // Calls SetRegValue itself instead of going through app.services.settingsStore, so failWrites
    // does not stop it.
    SetRegValue(RegistryRoot::LocalMachine, SettingsKey(), QLatin1String(SettingRow(key).name), value);
}

QList<int> ScriptedMessageBoxes::numbers() const {
    QList<int> result;
    for (const auto& m : shown)
        result << m.number;
    return result;
}

TestApp::TestApp() {
    // Whether a variable was set is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for an empty one.
    hadHome_ = qEnvironmentVariableIsSet("QUARVELLINE_HOME");
    hadRegistry_ = qEnvironmentVariableIsSet("QUARVELLINE_REGISTRY");
    oldHome_ = qgetenv("QUARVELLINE_HOME");
    oldRegistry_ = qgetenv("QUARVELLINE_REGISTRY");
    hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    // Leaves access to the owner alone, as the XDG rules require of a runtime folder, whatever the
    // umask gave it.
    QFile::setPermissions(QDir(home.path()).filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QDir(home.path()).filePath(QStringLiteral("runtime")).toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("xdg-config"));
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("xdg-config")).toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    // This folder is only named, not created, unlike the three above; likewise the registry file
    // gets a folder but no content.
    qputenv("QUARVELLINE_HOME", QDir(home.path()).filePath(QStringLiteral("Quarvelline")).toUtf8());
    qputenv("QUARVELLINE_REGISTRY", QDir(home.path()).filePath(QStringLiteral("config/registry.ini")).toUtf8());

    // These pointers do not own the fakes. app is declared before them and so is destroyed after
    // them: its destructor must not use the services.
    app.services.messages = &messages;
    app.services.statusBar = &statusBar;
    app.services.windows = &windows;
    app.services.clock = &clock;
    app.services.disk = &disk;
    app.services.shell = &shell;
    app.services.fileSystem = &fileSystem;
    app.services.random = &random;
    app.services.settingsStore = &settingsStore;
}

// Runs before the member home deletes the temporary folder, so the variables no longer point there
// when it goes.
TestApp::~TestApp() {
    if (hadHome_) qputenv("QUARVELLINE_HOME", oldHome_); else qunsetenv("QUARVELLINE_HOME");
    if (hadRegistry_) qputenv("QUARVELLINE_REGISTRY", oldRegistry_); else qunsetenv("QUARVELLINE_REGISTRY");
    if (hadConfig_) qputenv("XDG_CONFIG_HOME", oldConfig_); else qunsetenv("XDG_CONFIG_HOME");
    if (hadRuntime_) qputenv("XDG_RUNTIME_DIR", oldRuntime_); else qunsetenv("XDG_RUNTIME_DIR");
}
