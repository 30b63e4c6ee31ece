#pragma once

#include <QString>

// Button sets, icons and default buttons of a message box, summed as the callers pass them
// (16 stop with OK, 48 exclamation with OK, 64 information with OK, 292 question with Yes/No
// and No as the default, 52 exclamation with Yes/No).
namespace MsgBox {
enum Buttons : int {
    Ok = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    IconStop = 16,
    IconQuestion = 32,
    IconExclamation = 48,
    IconInformation = 64,
    DefaultButton2 = 256,
};
// The button pressed.
enum Result : int { None = 0, OkPressed = 1, CancelPressed = 2, YesPressed = 6, NoPressed = 7 };
}

// The message and input boxes. The program installs the Qt one; tests install a scripted one
// that records every message and answers from a queue.
class MessageBoxLayer {
public:
    virtual ~MessageBoxLayer() = default;
    // Shows a modal message box; returns one of MsgBox::Result.
    virtual int showMessage(int textNumber, const QString& text, const QString& title, int buttons, bool beep) = 0;
    // Shows a modal input box; returns the typed text, or an empty text when cancelled.
    virtual QString askText(int textNumber, const QString& prompt, const QString& title,
                            const QString& defaultAnswer, bool beep) = 0;
    // Shows a modal dialog that asks where to save a file, standing first on proposedPath (its
    // folder and name) and listing the files of the filter ("PDF files (*.pdf)"); it asks before
    // an existing file is replaced. Returns the path chosen, or an empty text when cancelled. A
    // layer that shows no dialog cancels.
    virtual QString askSaveFile(const QString& title, const QString& proposedPath, const QString& filter) {
        (void)title, (void)proposedPath, (void)filter;
        return {};
    }
};

// Answers every box at once without showing anything: OK, No, or an empty answer.
class SilentMessageBoxes : public MessageBoxLayer {
public:
    int showMessage(int, const QString&, const QString&, int buttons, bool) override;
    QString askText(int, const QString&, const QString&, const QString&, bool) override { return {}; }
};
