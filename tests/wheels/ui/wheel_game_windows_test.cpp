// The wheel game adder and editor, driven offscreen on wheels made in a temporary program folder:
// every write ends in the bytes the fixture lays out independently.
#include "wheels/ui/FrmWAdd.h"
#include "wheels/ui/FrmWEdit.h"

#include "core/folders.h"
#include "core/ui/info_pane.h"
#include "core/ui/ui_window_factory.h"
#include "platform/message_boxes.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"
#include "support/wheel_file_fixture.h"
#include "wheels/ui/game_entry.h"
#include "wheels/ui/wheel_window_registry.h"
#include "wheels/wheel_file.h"
#include "wheels/wheel_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Six numbers per game over 10, guarantee and match 3.
constexpr char kName[] = "03_03_10a.wl6";

WheelFileFixture Wheel(const QList<QList<int>>& games, const QByteArray& status = "[*Custom*]") {
    WheelFileFixture fixture;
    fixture.status = status;
    for (const QList<int>& game : games)
        fixture.game(game);
    return fixture;
}

const QList<int> kGame1{1, 2, 3, 4, 5, 6};
const QList<int> kGame2{2, 4, 6, 8, 9, 10};
const QList<int> kGame3{1, 3, 5, 7, 9, 10};

struct EditorTest : TestApp {
    explicit EditorTest(const WheelFileFixture& fixture) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.files.WheelFilePath = fixture.write(app.folders.WheelFolder + kName);
        ReadWheelHeader(app);
        before = fixture.bytes();
    }
    QByteArray bytes() const {
        QFile file(app.files.WheelFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList standbyFiles() const { return QDir(app.folders.StandbyFolder).entryList(QDir::Files); }
    QByteArray before;
};

void Type(WheelGameWindow& window, const QStringList& numbers) {
    for (int i = 0; i < numbers.size(); ++i)
        window.entry()->N[i]->setText(numbers[i]);
}

QStringList Boxes(const WheelGameWindow& window) {
    QStringList texts;
    for (int i = 0; i < window.entry()->numbersPerGame(); ++i)
        texts << window.entry()->N[i]->text();
    return texts;
}

QStringList Items(const WheelGameWindow& window) {
    QStringList items;
    const QAbstractItemModel* model = window.LstContent->model();
    for (int row = 0; row < model->rowCount(); ++row)
        items << model->data(model->index(row, 0), Qt::DisplayRole).toString();
    return items;
}

QString Info(const WheelGameWindow& window, const QString& label) {
    for (const InfoPaneView::Line& line : window.Backgrnd->lines())
        if (line.label == label)
            return line.value;
    return QStringLiteral("(none)");
}

// The editor with its list read, as it is once the window has shown.
struct Editor {
    explicit Editor(AppState& app) : window(app) { window.fillList(); }
    void choose(int game) { window.LstContent->setCurrentIndex(window.listModel()->index(game - 1, 0)); }
    FrmWEdit window;
};

}  // namespace

TEST(FrmWAdd, AddsTheTypedGameAscendingAndShowsTheWheelAgain) {
    EditorTest t(Wheel({}, "[Settings]"));
    FrmWAdd window(t.app);
    window.fillList();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wheeling system (Add new entries to ") + kName);
    EXPECT_TRUE(Items(window).isEmpty());
    EXPECT_TRUE(window.ChkExist->isChecked());
    EXPECT_EQ(Info(window, "Games  :"), "0");
    EXPECT_EQ(Info(window, "Lottery type  :"), "Pick 6");
    EXPECT_EQ(Info(window, "File size  :"), "73 bytes");

    Type(window, {"05", "03", "10", "01", "07", "02"});
    window.CmdAdd_Click();
    Type(window, {"9", "8", "7", "6", "5", "4"});
    window.CmdAdd_Click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.bytes(), Wheel({{1, 2, 3, 5, 7, 10}, {4, 5, 6, 7, 8, 9}}).bytes());
    EXPECT_TRUE(t.standbyFiles().isEmpty());
    EXPECT_EQ(Items(window), QStringList({"00001     01 02 03 05 07 10", "00002     04 05 06 07 08 09"}));
    EXPECT_EQ(window.LstContent->currentIndex().row(), 1);
    EXPECT_EQ(Boxes(window), QStringList(6, QString()));
    EXPECT_EQ(t.app.files.GameCount, 2);
    EXPECT_EQ(t.app.files.HeaderStatusLine, "[*Custom*]");
    EXPECT_EQ(Info(window, "Games  :"), "2");
    EXPECT_EQ(Info(window, "Wheel type  :"), "Abbreviated");
    EXPECT_EQ(Info(window, "File size  :"), "111 bytes");
}

// By the keys alone: the list read once the window shows, the focus in the first box, two digits a
// box, then Enter on the Add button the focus reached.
TEST(FrmWAdd, WorksWithTheKeyboardAlone) {
    EditorTest t(Wheel({kGame1}));
    FrmWAdd window(t.app);
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    ProcessEventsUntil([&] { return window.listModel()->rowCount() == 1 && window.entry()->N[0]->hasFocus(); });
    for (const char* pair : {"10", "09", "08", "07", "06", "01"})
        QTest::keyClicks(QApplication::focusWidget(), pair);
    ASSERT_TRUE(window.CmdAdd->hasFocus());
    QTest::keyClick(window.CmdAdd, Qt::Key_Return);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.bytes(), Wheel({kGame1, {1, 6, 7, 8, 9, 10}}).bytes());
    EXPECT_EQ(window.listModel()->rowCount(), 2);
    EXPECT_TRUE(window.entry()->N[0]->hasFocus());
}

// The list shows every line after the header, whatever "Games=" says.
TEST(FrmWEdit, ListsEveryGameLineOfTheFile) {
    WheelFileFixture fixture = Wheel({kGame1, kGame2, kGame3});
    fixture.games = "2";
    EditorTest t(fixture);
    Editor editor(t.app);
    EXPECT_EQ(Items(editor.window), QStringList({"00001     01 02 03 04 05 06", "00002     02 04 06 08 09 10",
                                                 "00003     01 03 05 07 09 10"}));
    // The last game is chosen once the list is read.
    EXPECT_EQ(editor.window.chosenGame(), 3);
    EXPECT_EQ(Boxes(editor.window), QStringList({"01", "03", "05", "07", "09", "10"}));
    EXPECT_EQ(Info(editor.window, "Games  :"), "2");
}

TEST(FrmWEdit, EditReplacesTheChosenGameOnItsLine) {
    EditorTest t(Wheel({kGame1, kGame2, kGame3}, "[Settings]"));
    Editor editor(t.app);
    editor.choose(2);
    EXPECT_EQ(editor.window.chosenGame(), 2);
    EXPECT_EQ(Boxes(editor.window), QStringList({"02", "04", "06", "08", "09", "10"}));
    Type(editor.window, {"04", "07"});
    editor.window.Img_Click(FrmWEdit::Edit);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.bytes(), Wheel({kGame1, {4, 6, 7, 8, 9, 10}, kGame3}).bytes());
    EXPECT_TRUE(t.standbyFiles().isEmpty());
    EXPECT_EQ(editor.window.chosenGame(), 3);  // the list read again, the last game chosen
    EXPECT_EQ(Info(editor.window, "Games  :"), "3");

    // Reset clears the choice, then chooses the last game again.
    editor.choose(1);
    editor.window.ClearScreen();
    EXPECT_EQ(editor.window.chosenGame(), 0);
    EXPECT_EQ(Boxes(editor.window), QStringList(6, QString()));
    editor.window.Img_Click(FrmWEdit::Reset);
    EXPECT_EQ(editor.window.chosenGame(), 3);
    EXPECT_EQ(Boxes(editor.window), QStringList({"01", "03", "05", "07", "09", "10"}));
}

TEST(FrmWEdit, DeleteAsksThenRemovesTheChosenGame) {
    EditorTest t(Wheel({kGame1, kGame2, kGame3}, "[Settings]"));
    Editor editor(t.app);
    editor.choose(2);
    editor.window.Img_Click(FrmWEdit::Delete);  // the question answered No
    ASSERT_EQ(t.messages.numbers(), QList<int>({10098}));
    EXPECT_EQ(t.messages.last().text, "Are you sure you want to remove <00002     02 04 06 08 09 10> from the list ?");
    EXPECT_EQ(t.messages.last().buttons, MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
    EXPECT_EQ(t.bytes(), t.before);

    t.messages.answers.enqueue(MsgBox::YesPressed);
    editor.window.Img_Click(FrmWEdit::Delete);
    EXPECT_EQ(t.bytes(), Wheel({kGame1, kGame3}).bytes());
    EXPECT_TRUE(t.standbyFiles().isEmpty());
    EXPECT_EQ(Items(editor.window), QStringList({"00001     01 02 03 04 05 06", "00002     01 03 05 07 09 10"}));
    EXPECT_EQ(editor.window.chosenGame(), 2);
    EXPECT_EQ(t.app.files.GameCount, 2);
}

// Edit and Delete with no game chosen, on a wheel with games and on one without.
TEST(FrmWEdit, EditAndDeleteNeedAChosenGame) {
    for (const WheelFileFixture& fixture : {Wheel({kGame1}), Wheel({})}) {
        EditorTest t(fixture);
        Editor editor(t.app);
        editor.window.ClearScreen();
        Type(editor.window, {"01", "02", "03", "04", "05", "07"});
        editor.window.Img_Click(FrmWEdit::Edit);
        editor.window.Img_Click(FrmWEdit::Delete);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10131, 10115}));
        EXPECT_EQ(t.messages.shown[0].text, "Select the set of numbers you wish to edit !");
        EXPECT_EQ(t.bytes(), t.before);
    }
}

// The repeat test: with ChkExist ticked a game already in the wheel asks 10120 (No writes
// nothing); cleared, the repeat is written without a word. An unchanged edited game finds itself.
TEST(WheelGameWindows, AGameAlreadyInTheWheelIsWrittenOnlyWhenAccepted) {
    const struct {
        const char* what;
        bool edit;
        bool ticked;
        int answer;  // 0: no question expected
        bool written;
    } cases[] = {
        {"add, No", false, true, MsgBox::NoPressed, false},
        {"add, Yes", false, true, MsgBox::YesPressed, true},
        {"add, unticked", false, false, 0, true},
        {"edit unchanged, No", true, true, MsgBox::NoPressed, false},
        {"edit unchanged, Yes", true, true, MsgBox::YesPressed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorTest t(Wheel({kGame1, kGame2}, "[Settings]"));
        std::unique_ptr<WheelGameWindow> window;
        if (c.edit) {
            auto editor = std::make_unique<FrmWEdit>(t.app);
            editor->fillList();
            editor->LstContent->setCurrentIndex(editor->listModel()->index(0, 0));
            window = std::move(editor);
        } else {
            auto adder = std::make_unique<FrmWAdd>(t.app);
            adder->fillList();
            Type(*adder, {"06", "05", "04", "03", "02", "01"});
            window = std::move(adder);
        }
        window->ChkExist->setChecked(c.ticked);
        if (c.answer)
            t.messages.answers.enqueue(c.answer);
        if (auto* editor = dynamic_cast<FrmWEdit*>(window.get()))
            editor->Img_Click(FrmWEdit::Edit);
        else
            static_cast<FrmWAdd*>(window.get())->CmdAdd_Click();
        if (c.answer) {
            ASSERT_EQ(t.messages.numbers(), QList<int>({10120}));
            EXPECT_EQ(t.messages.last().text, "These numbers already exist in this wheel !\n\nProceed anyway ?");
            EXPECT_EQ(t.messages.last().buttons, MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
        } else {
            EXPECT_TRUE(t.messages.shown.isEmpty());
        }
        const QByteArray expected = !c.written ? t.before
                                    : c.edit   ? Wheel({kGame1, kGame2}).bytes()
                                               : Wheel({kGame1, kGame2, kGame1}).bytes();
        EXPECT_EQ(t.bytes(), expected);
    }
}

// A write that fails in each writer leaves the wheel byte for byte as it was and no copy behind;
// the window stays open on the wheel read again.
TEST(WheelGameWindows, AFailedWriteLeavesTheWheelWhole) {
    const struct {
        const char* what;
        int command;  // -1 Add, else FrmWEdit's
    } writers[] = {{"add", -1}, {"edit", FrmWEdit::Edit}, {"delete", FrmWEdit::Delete}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        EditorTest t(Wheel({kGame1, kGame2}));
        const QString wheel = t.app.files.WheelFilePath;
        // The standby copy goes through; the wheel's own rewrite fails as it is put in place.
        t.fileSystem.beforeRename = [&](const QString&, const QString& to) {
            t.fileSystem.renameError = to == wheel ? EIO : 0;
        };
        std::unique_ptr<WheelGameWindow> window;
        if (w.command < 0) {
            auto adder = std::make_unique<FrmWAdd>(t.app);
            adder->fillList();
            Type(*adder, {"01", "02", "03", "04", "05", "10"});
            adder->CmdAdd_Click();
            window = std::move(adder);
        } else {
            auto editor = std::make_unique<FrmWEdit>(t.app);
            editor->fillList();
            editor->LstContent->setCurrentIndex(editor->listModel()->index(0, 0));
            Type(*editor, {"01", "02", "03", "04", "05", "10"});
            t.messages.answers.enqueue(MsgBox::YesPressed);
            editor->Img_Click(w.command);
            window = std::move(editor);
        }
        ASSERT_FALSE(t.messages.shown.isEmpty());
        // The wheel never changed, so no copy was put back: the general message with the error.
        EXPECT_EQ(t.messages.last().number, 10025);
        EXPECT_TRUE(t.messages.last().text.contains("{75}") || t.messages.last().text.contains("{57}"))
            << t.messages.last().text.toStdString();
        EXPECT_EQ(t.bytes(), t.before);
        EXPECT_TRUE(t.standbyFiles().isEmpty());
        EXPECT_FALSE(window->unreadable());
        EXPECT_EQ(Items(*window).size(), 2);
    }
}

// A wheel that can no longer be read when the window resets or fills its list: 10025, and the
// window closes.
TEST(WheelGameWindows, AnUnreadableWheelIsReportedAndTheWindowCloses) {
    {
        // Damaged before the window opens: its first reset fails.
        WheelFileFixture damaged = Wheel({kGame1});
        damaged.games = "many";
        EditorTest t(Wheel({kGame1}));
        damaged.write(t.app.files.WheelFilePath);
        UiWindowFactory factory;
        RegisterWheelWindows(factory);
        for (const auto* key : {&Windows::FrmWAdd, &Windows::FrmWEdit}) {
            t.messages.shown.clear();
            factory.show(key->text(), t.app, NoArgument());  // returns once the window has closed
            EXPECT_EQ(t.messages.numbers(), QList<int>({10025})) << key->text().toStdString();
        }
        EXPECT_EQ(t.bytes(), damaged.bytes());
    }
    {
        // Unreadable by the time the list is read: the window's timer finds it so.
        EditorTest t(Wheel({kGame1}));
        FrmWEdit window(t.app);
        t.fileSystem.refuseOpening(t.app.files.WheelFilePath, EACCES);
        window.exec();  // returns once the window has closed
        EXPECT_TRUE(window.unreadable());
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    {
        // Damaged behind the window's back before a change: the change is refused by the reset
        // that follows it.
        EditorTest t(Wheel({kGame1}));
        FrmWAdd window(t.app);
        window.fillList();
        WheelFileFixture damaged = Wheel({kGame1});
        damaged.headerLines = 4;
        damaged.write(t.app.files.WheelFilePath);
        Type(window, {"01", "02", "03", "04", "05", "10"});
        window.CmdAdd_Click();
        EXPECT_TRUE(window.unreadable());
        EXPECT_EQ(t.messages.numbers().last(), 10025);
        EXPECT_EQ(t.bytes(), damaged.bytes());
    }
}

// In the editor a selection moved by the arrow keys chooses the game as a click does; the focus
// stays in the list so that the arrows go on. A click sends the focus to the boxes.
TEST(FrmWEdit, TheArrowKeysChooseAsAClickDoes) {
    EditorTest t(Wheel({kGame1, kGame2, kGame3}));
    FrmWEdit window(t.app);
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    ProcessEventsUntil([&] { return window.chosenGame() == 3; });  // the list read by the timer
    window.LstContent->setFocus();
    QTest::keyClick(window.LstContent, Qt::Key_Up);
    EXPECT_EQ(window.chosenGame(), 2);
    EXPECT_EQ(Boxes(window), QStringList({"02", "04", "06", "08", "09", "10"}));
    QTest::keyClick(window.LstContent, Qt::Key_Up);
    EXPECT_EQ(window.chosenGame(), 1);
    EXPECT_EQ(Boxes(window), QStringList({"01", "02", "03", "04", "05", "06"}));
    EXPECT_TRUE(window.LstContent->hasFocus());

    const QRect third = window.LstContent->visualRect(window.listModel()->index(2, 0));
    QTest::mouseClick(window.LstContent->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(window.chosenGame(), 3);
    EXPECT_TRUE(window.entry()->N[0]->hasFocus());
    // A click on the game already chosen loads it again over what was typed.
    window.entry()->N[0]->setText("09");
    QTest::mouseClick(window.LstContent->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(Boxes(window), QStringList({"01", "03", "05", "07", "09", "10"}));
}
// Every control is found by its name and heard by a screen reader.
TEST(WheelGameWindows, EveryControlHasItsNameAndAnAccessibleName) {
    EditorTest t(Wheel({kGame1}));
    FrmWAdd adder(t.app);
    FrmWEdit editor(t.app);
    const struct {
        QWidget* window;
        QStringList names;
    } windows[] = {
        {&adder, {"N_1", "N_6", "ChkExist", "LstContent", "CmdAdd", "CmdClear", "Backgrnd"}},
        {&editor, {"N_1", "N_6", "ChkExist", "LstContent", "Img_0", "Img_1", "Img_2", "Backgrnd"}},
    };
    for (const auto& w : windows)
        for (const QString& name : w.names) {
            auto* control = w.window->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            const auto* button = qobject_cast<QAbstractButton*>(control);
            EXPECT_TRUE(!control->accessibleName().isEmpty() || (button && !button->text().isEmpty()))
                << name.toStdString();
        }
    EXPECT_EQ(editor.findChild<QWidget*>("N_1")->accessibleName(), "Change numbers 1");
    EXPECT_EQ(editor.LstContent->accessibleName(), "Select the line to edit");
}
