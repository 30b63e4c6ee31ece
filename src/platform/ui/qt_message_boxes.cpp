/*
 * Shows modal message, input and save boxes over the active window and returns once the user has
 * answered. For messages, one integer packs the choice of buttons, icon and default button; it is
 * unpacked with masks, and the pressed Qt button is translated back to a MsgBox result. The two
 * asking methods return text, which is empty when the user cancels.
 */
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

int QtMessageBoxes::showMessage(int, const QString& text, const QString& title, int buttons, bool beep) {
    if (beep)
        QApplication::beep();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The icon bits are compared as one value, not tested singly; a value without a case leaves
    // the box without an icon.
    switch (buttons & 0x70) {
    case MsgBox::IconStop: box.setIcon(QMessageBox::Critical); break;
    case MsgBox::IconQuestion: box.setIcon(QMessageBox::Question); break;
    case MsgBox::IconExclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgBox::IconInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Pairs each Qt button with the result to return. The order matters, because the default
    // button is picked by its index.
    QList<QPair<QMessageBox::StandardButton, int>> set;
    switch (buttons & 7) {
    case MsgBox::OkCancel: set = {{QMessageBox::Ok, MsgBox::OkPressed}, {QMessageBox::Cancel, MsgBox::CancelPressed}}; break;
    case MsgBox::YesNoCancel:
        set = {{QMessageBox::Yes, MsgBox::YesPressed}, {QMessageBox::No, MsgBox::NoPressed},
               {QMessageBox::Cancel, MsgBox::CancelPressed}};
        break;
    case MsgBox::YesNo: set = {{QMessageBox::Yes, MsgBox::YesPressed}, {QMessageBox::No, MsgBox::NoPressed}}; break;
    default: set = {{QMessageBox::Ok, MsgBox::OkPressed}}; break;
    }
    for (const auto& b : set)
        box.addButton(b.first);
    const int defaultIndex = (buttons & MsgBox::DefaultButton2) ? 1 : 0;
    // For Yes and No, index 1 makes No the default. A box with OK alone has no index 1, so Qt
    // chooses the default there.
    if (defaultIndex < set.size())
        box.setDefaultButton(set.at(defaultIndex).first);
    box.exec();
    // Without a clicked button this gives NoButton, which matches no pair, and the fallbacks below
    // decide.
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& b : set)
        if (b.first == pressed)
            return b.second;
    // Closed with Escape or the close box: Cancel where there is one, else No, else OK.
    for (const auto& b : set)
        if (b.second == MsgBox::CancelPressed)
            return b.second;
    // Of the sets with more than one button, only Yes and No lacks Cancel, so No is right here.
    return set.size() > 1 ? MsgBox::NoPressed : MsgBox::OkPressed;
}

QString QtMessageBoxes::askText(int, const QString& prompt, const QString& title,
                                const QString& defaultAnswer, bool beep) {
    if (beep)
        QApplication::beep();
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    // The layout and controls belong to the dialog, which is on the stack and deletes them when
    // the method returns.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(prompt);
    auto* edit = new QLineEdit(defaultAnswer, &dialog);
    edit->setObjectName(QStringLiteral("AnswerEdit"));
    // Typing replaces the proposed answer at once.
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A cancelled box and an empty answer confirmed with OK both satisfy isEmpty(), so a caller
    // cannot tell them apart that way.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return edit->text();
}

QString QtMessageBoxes::askSaveFile(const QString& title, const QString& proposedPath, const QString& filter) {
    QFileDialog dialog(QApplication::activeWindow(), title, proposedPath, filter);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The extension of the filter's first pattern ("*.pdf") for a name typed without one.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // "PDF (*.pdf)" yields "pdf". A pattern such as "*.*" does not match, since the extension must
    // consist of word characters; if nothing matches, typed names stay as they are.
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives empty text for an empty list, where at(0) would fail.
    return dialog.selectedFiles().value(0);
}
