#pragma once

#include "core/app_state.h"
#include "core/settings.h"
#include "core/status_bar.h"
#include "core/window_factory.h"
#include "platform/clock.h"
#include "platform/disk_space.h"
#include "platform/message_boxes.h"
#include "platform/random_source.h"
#include "platform/registry_store.h"
#include "platform/shell.h"
#include "support/faulty_file_system.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// One message or input box as the program asked for it.
struct RecordedMessage {
    int number = 0;
    QString text;
    QString title;
    int buttons = 0;
    bool beep = false;
    bool input = false;
    QString defaultAnswer;
};

// Records every box and answers from queues. Without a queued answer a message box answers
// OK (or No for Yes/No boxes) and an input box is cancelled.
class ScriptedMessageBoxes : public MessageBoxLayer {
public:
    int showMessage(int textNumber, const QString& text, const QString& title, int buttons, bool beep) override;
    QString askText(int textNumber, const QString& prompt, const QString& title, const QString& defaultAnswer,
                    bool beep) override;

    QString askSaveFile(const QString& title, const QString& proposedPath, const QString& filter) override;

    QList<RecordedMessage> shown;
    QQueue<int> answers;           // MsgBox::Result values
    QQueue<QString> inputAnswers;  // typed answers; an empty one is a cancel
    // The save dialogs asked for (title, proposed path, filter), answered from saveAnswers: a
    // path, or a cancel when the queue is empty or its answer is.
    struct SaveDialog {
        QString title, proposedPath, filter;
    };
    QList<SaveDialog> saveDialogs;
    QQueue<QString> saveAnswers;

    QList<int> numbers() const;
    const RecordedMessage& last() const { return shown.last(); }
};

class FakeClock : public Clock {
public:
    QDate today() const override { return todayValue; }
    QDateTime now() const override { return nowValue.isValid() ? nowValue : QDateTime(todayValue, QTime(12, 0)); }
    int delay(int) const override { return 0; }
    QDate todayValue = QDate(2026, 12, 17);
    QDateTime nowValue;
};

class FakeDiskSpace : public DiskSpace {
public:
    qint64 freeBytes(const QString&) const override { return free; }
    qint64 free = qint64(1) << 40;
};

class RecordingShell : public Shell {
public:
    bool openUrl(const QUrl& url) override { openedUrls << url.toString(); return urlResult; }
    bool openFile(const QString& path) override { openedFiles << path; return fileResult; }
    bool moveToTrash(const QString& path) override { trashed << path; return trashResult && Shell::moveToTrash(path); }
    QStringList openedUrls, openedFiles, trashed;
    bool urlResult = true, fileResult = true, trashResult = true;
};

// The real settings store, made to fail where a test says: with failWrites set no change reaches
// the file, and each one says so.
class FaultySettingsStore : public SettingsStore {
public:
    bool setValue(const QString& keyPath, const QString& valueName, const QString& value) override {
        return !failWrites && SettingsStore::setValue(keyPath, valueName, value);
    }
    bool deleteValue(const QString& keyPath, const QString& valueName) override {
        return !failWrites && SettingsStore::deleteValue(keyPath, valueName);
    }
    bool failWrites = false;
};

// Stores a text under a setting's name as an earlier run, or a hand, left it: straight into the
// store's file, whatever the setting's rule says of it.
void WriteSetting(Setting key, const QString& value);

// The window factory of the tests: records every window asked for and, for the windows given a
// script, "opens" them by running the script on the application state (a chooser that makes a
// choice, a selection window that loads a database...). Windows without a script open nothing,
// as windows not built yet.
class ScriptedWindows : public WindowFactory {
public:
    using Script = std::function<void(AppState&)>;

    std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override {
        opened << name;
        arguments << argument;
        if (const auto typed = typedScripts.constFind(name); typed != typedScripts.constEnd())
            return typed.value()(app, argument);
        const auto it = scripts.constFind(name);
        if (it == scripts.constEnd())
            return std::nullopt;
        it.value()(app);
        return std::any();
    }

    // Windows shown without waiting: those named in `modeless` exist; each one shown is recorded
    // in openedModeless, and in closedModeless when its opener closes it, with the number of modal
    // windows opened by then.
    std::unique_ptr<ModelessWindow> showModeless(const QString& name, AppState&, const std::any&) override {
        if (!modeless.contains(name))
            return nullptr;
        openedModeless << name;
        struct Recorded : ModelessWindow {
            Recorded(ScriptedWindows* windows, QString name) : windows_(windows), name_(std::move(name)) {}
            void close() override {
                if (windows_)
                    windows_->closedModeless << qMakePair(name_, int(windows_->opened.size()));
                windows_ = nullptr;
            }
            ScriptedWindows* windows_;
            QString name_;
        };
        return std::make_unique<Recorded>(this, name);
    }
    QStringList modeless;
    QStringList openedModeless;
    QList<QPair<QString, int>> closedModeless;

    // A chooser that makes a choice (WindowChoice{false}), after the script's own changes.
    void choose(const QString& name, Script then = {}) {
        typedScripts.insert(name, [then](AppState& app, const std::any&) -> std::any {
            if (then)
                then(app);
            return std::any(WindowChoice{false});
        });
    }
    // A chooser closed without a choice, after the script's own changes.
    void cancel(const QString& name, Script then = {}) {
        typedScripts.insert(name, [then](AppState& app, const std::any&) -> std::any {
            if (then)
                then(app);
            return std::any(WindowChoice{true});
        });
    }

    // A window that takes its typed argument and gives back its typed result.
    template <typename Argument, typename Result, typename Answer>
    void answer(const WindowKey<Argument, Result>& key, Answer answer) {
        typedScripts.insert(key.text(), [answer](AppState& app, const std::any& argument) -> std::any {
            const Argument* typed = std::any_cast<Argument>(&argument);
            return std::any(Result(answer(app, typed ? *typed : Argument())));
        });
    }

    QHash<QString, Script> scripts;
    QHash<QString, std::function<std::any(AppState&, const std::any&)>> typedScripts;
    QStringList opened;
    QList<std::any> arguments;
};

// A fresh application state with every seam replaced by a fake, and a private home folder
// (QUARVELLINE_HOME), registry file (QUARVELLINE_REGISTRY) and configuration folder
// (XDG_CONFIG_HOME, where the autostart entry goes) and runtime folder (XDG_RUNTIME_DIR, where the
// running-copy lock goes) for the test.
class TestApp {
public:
    TestApp();
    ~TestApp();

    AppState app;
    ScriptedMessageBoxes messages;
    StatusBar statusBar;
    ScriptedWindows windows;
    FakeClock clock;
    FakeDiskSpace disk;
    RecordingShell shell;
    FaultyFileSystem fileSystem;  // no fault until a test sets one
    RandomSource random{20261218};  // the same sequence in every test; reseed to vary it
    FaultySettingsStore settingsStore;  // no fault until a test sets one
    QTemporaryDir home;

    // A path inside the private home folder.
    QString path(const QString& relative) const { return home.filePath(relative); }

private:
    QByteArray oldHome_, oldRegistry_, oldConfig_, oldRuntime_;
    bool hadHome_ = false, hadRegistry_ = false, hadConfig_ = false, hadRuntime_ = false;
};
