#pragma once

#include "core/app_state.h"
#include "core/status_bar.h"
#include "core/window_factory.h"
#include "platform/clock.h"
#include "platform/disk_space.h"
#include "platform/message_boxes.h"
#include "platform/shell.h"
#include "support/faulty_file_system.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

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

    QList<RecordedMessage> shown;
    QQueue<int> answers;           // MsgBox::Result values
    QQueue<QString> inputAnswers;  // typed answers; an empty one is a cancel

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

class RecordingWindowFactory : public WindowFactory {
public:
    bool showWindow(const QString& name, AppState&) override { opened << name; return false; }
    QStringList opened;
};

// A fresh application state with every seam replaced by a fake, and a private home folder
// (QUARVELLINE_HOME), registry file (QUARVELLINE_REGISTRY) and configuration folder
// (XDG_CONFIG_HOME, where the autostart entry goes) for the test.
class TestApp {
public:
    TestApp();
    ~TestApp();

    AppState app;
    ScriptedMessageBoxes messages;
    StatusBar statusBar;
    RecordingWindowFactory windows;
    FakeClock clock;
    FakeDiskSpace disk;
    RecordingShell shell;
    FaultyFileSystem fileSystem;  // no fault until a test sets one
    QTemporaryDir home;

    // A path inside the private home folder.
    QString path(const QString& relative) const { return home.filePath(relative); }

private:
    QByteArray oldHome_, oldRegistry_, oldConfig_;
    bool hadHome_ = false, hadRegistry_ = false, hadConfig_ = false;
};
