/*
 * Drives the Qt message, question and save dialogs without a user. Each test first queues an
 * action with OnNextModal and then makes the blocking call; the action runs inside that call,
 * inspects the open dialog and closes it. The results come back as button numbers or texts, with
 * an empty text for a cancel.
 */
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the action on the modal box as soon as it is shown.
void OnNextModal(std::function<void(QWidget*)> action) {
    // The zero timer fires once an event loop runs, which here is the dialog's own, so this has to
    // be called before the dialog opens. An action that fails to close its dialog would leave the
    // test waiting.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

}  // namespace

TEST(QtMessageBoxes, ButtonSumsGiveTheirButtonsDefaultAndResult) {
    struct Case {
        int buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        int result;
    };
    // The rows show how a sum is made up: 292 is 4 for Yes and No, 32 for the question icon and
    // 256 for the second button as default, while 52 is 4 plus 48 for the warning icon.
    const Case cases[] = {
        {292, QMessageBox::No, QMessageBox::Question, QMessageBox::Yes, 6},
        {292, QMessageBox::No, QMessageBox::Question, QMessageBox::No, 7},
        {52, QMessageBox::Yes, QMessageBox::Warning, QMessageBox::Yes, 6},
        {16, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, 1},
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, 1},
        {1, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Cancel, 2},
    };
    for (const Case& c : cases) {
        QtMessageBoxes boxes;
        QString seenText;
        bool rightDefault = false;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            // What the box shows is copied out before the click, since the click ends the box; the
            // checks follow after the call returns.
            seenText = box->text();
            seenIcon = box->icon();
            rightDefault = box->defaultButton() == box->button(c.defaultButton);
            box->button(c.press)->click();
        });
        EXPECT_EQ(boxes.showMessage(10175, "Sure ?", "Quarvelline", c.buttons, false), c.result) << c.buttons;
        EXPECT_EQ(seenText, "Sure ?");
        EXPECT_TRUE(rightDefault) << c.buttons;
        EXPECT_EQ(seenIcon, c.icon) << c.buttons;
    }
}

// A file name or typed text that looks like markup is shown as it stands.
TEST(QtMessageBoxes, TextsAreShownAsPlainText) {
    QtMessageBoxes boxes;
    const QString text = "Unable to access <b>x</b>.db\n\nline two";
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), "Quarvelline");
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(boxes.showMessage(10004, text, "Quarvelline", 64, false), 1);

    OnNextModal([&](QWidget* modal) {
        const auto labels = modal->findChildren<QLabel*>();
        // Starts false, so a dialog without a label holding the text fails as well.
        bool plain = false;
        for (const QLabel* label : labels)
            if (label->text() == text)
                plain = label->textFormat() == Qt::PlainText;
        EXPECT_TRUE(plain);
        // The field is found by its object name, so renaming it in the dialog breaks this test.
        auto* edit = modal->findChild<QLineEdit*>("AnswerEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "10");
        edit->setText("7");
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_EQ(boxes.askText(10134, text, "Quarvelline", "10", false), "7");

    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // A cancel gives an empty text, not the proposed "10".
    EXPECT_TRUE(boxes.askText(10134, "How many ?", "Quarvelline", "10", false).isEmpty());
}

// The save dialog stands on the proposed folder and name; a name typed without the filter's
// extension gets it, and a cancel gives nothing.
TEST(QtMessageBoxes, TheSaveDialogProposesTheFileAndGivesThePathChosen) {
    QTemporaryDir folder;
    QtMessageBoxes boxes;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save the report as a PDF file");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF files (*.pdf)"});
        EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath("Lotto.pdf")});
        dialog->selectFile("Draws");
        // QFileDialog makes accept() protected, so it is called through the base class, where it
        // is public and virtual.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(boxes.askSaveFile("Save the report as a PDF file", folder.filePath("Lotto.pdf"), "PDF files (*.pdf)"),
              folder.filePath("Draws.pdf"));

    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_TRUE(boxes.askSaveFile("Save", folder.filePath("Lotto.pdf"), "PDF files (*.pdf)").isEmpty());
}
