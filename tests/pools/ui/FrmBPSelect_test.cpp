// The bet pool chooser, driven offscreen on pools made in a temporary program folder.
#include "pools/ui/FrmBPSelect.h"

#include "core/folders.h"
#include "core/ui/ui_window_factory.h"
#include "pools/ui/pool_window_registry.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_windows.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets up the folders but no pools. Each test writes its own before it builds the window, because
// the list is read from the disk at that point.
struct ChooserTest : TestApp {
    ChooserTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString pool(const QString& name) const { return app.folders.PoolFolder + name; }
    QStringList poolFiles() const { return QDir(app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden); }
    QStringList tempFiles() const { return QDir(app.folders.TempFolder).entryList(QDir::Files | QDir::Hidden); }
    static QStringList lines(const FrmBPSelect& window) {
        QStringList result;
        for (int i = 0; i < window.LstPool->count(); ++i)
            result << window.LstPool->item(i)->text();
        return result;
    }
    // The right-hand texts of the summary, from top to bottom, so a test can compare them as one
    // list.
    static QStringList values(const FrmBPSelect& window) {
        QStringList result;
        for (const auto& line : window.Backgrnd->lines())
            result << line.value;
        return result;
    }
    // Finds a line by its text, since row numbers shift when a damaged pool leaves the list. It
    // gives -1 when no line matches.
    static int row(const FrmBPSelect& window, const QString& text) {
        for (int i = 0; i < window.LstPool->count(); ++i)
            if (window.LstPool->item(i)->text() == text)
                return i;
        return -1;
    }
};

// Two players, one of them inactive, with three sets between them. Bytes from two calls are the
// same, so a test can compare a file with a second copy.
BetPoolFixture WithPlayers() {
    BetPoolFixture fixture;
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}, 0, 0}});
    fixture.player("Bruno", {{{13, 14, 15, 16, 17, 18}}}, 0);
    return fixture;
}

}  // namespace

TEST(FrmBPSelect, ListsPoolsAsOnDiskAndSummarisesTheOneChosen) {
    ChooserTest t;
    WithPlayers().write(t.pool("zeta.bpl"));
    BetPoolFixture().write(t.pool("Alpha.BPL"));
    BetPoolFixture().write(t.pool("beta.bpl"));
    BetPoolFixture().write(t.pool("other.wpl"));
    // Both paths are set beforehand to show what the window does with them: the bet pool is
    // forgotten on opening, the wheel pool later on.
    t.app.files.BetPoolFilePath = t.pool("zeta.bpl");
    t.app.files.WheelPoolFilePath = "/somewhere/wheel.wpl";

    FrmBPSelect window(t.app);
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    // The result counts as cancelled from the start, so closing the window without Load needs no
    // step of its own.
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    // The order ignores case, the names keep the spelling they have on disk without their
    // extension, and the wheel pool file is left out.
    EXPECT_EQ(ChooserTest::lines(window), QStringList({"Alpha", "beta", "zeta"}));
    EXPECT_EQ(ChooserTest::values(window).first(), "not selected");
    EXPECT_EQ(window.Backgrnd->lines().size(), 11);

    window.chooseRow(2);
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("zeta.bpl"));
    // The summary raises the first letter, so zeta.bpl shows as Zeta.bpl while the path keeps its
    // spelling. The counts 1, 1, 2 and 1 add up to the two players and three sets of the fixture.
    EXPECT_EQ(ChooserTest::values(window),
              QStringList({"Zeta.bpl", "Lotto", "6", "49", "not applicable", "1", "1", "2", "1", "No Administrator",
                           t.app.pool.PoolCreationDate}));
    EXPECT_EQ(window.Backgrnd->lines()[5].extraTop, 100);
    EXPECT_TRUE(window.Backgrnd->accessibleDescription().contains("Zeta.bpl"));

    // An empty pool: nothing to print; Load hands it on and forgets the wheel pool.
    window.chooseRow(0);
    EXPECT_EQ(ChooserTest::values(window).mid(5, 4), QStringList({"0", "0", "0", "0"}));
    window.Img_Click(PoolChooser::Print);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10089}));
    EXPECT_EQ(t.messages.last().text, "Alpha.BPL does not contain any player !");
    EXPECT_TRUE(t.windows.opened.isEmpty());
    window.Img_Click(PoolChooser::Load);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("Alpha.BPL"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The factory of the test only records the key it is asked for, so nothing is printed here.
TEST(FrmBPSelect, PrintAsksTheFactoryForThePrintout) {
    ChooserTest t;
    WithPlayers().write(t.pool("Club.bpl"));
    FrmBPSelect window(t.app);
    window.chooseRow(0);
    window.Img_Click(PoolChooser::Print);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmPrintPool"}));
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

TEST(FrmBPSelect, EveryButtonNeedsAChoice) {
    ChooserTest t;
    BetPoolFixture().write(t.pool("Club.bpl"));
    FrmBPSelect window(t.app);
    // The four commands are numbered 0 to 3. With no pool chosen each of them gives the same
    // message and changes nothing.
    for (int command = 0; command < 4; ++command)
        window.Img_Click(command);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10093, 10093, 10093, 10093}));
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(t.poolFiles(), QStringList({"Club.bpl"}));
}

TEST(FrmBPSelect, DamagedPoolsGoIntoTempUnderAFreeName) {
    ChooserTest t;
    // 45 bytes are two records of 22 and one byte over, so the length alone shows the damage.
    BetPoolFixture::writeBytes(t.pool("short.bpl"), QByteArray(45, ' '));
    // One whole record too many: the length still divides by 22, but a player takes eleven
    // records, a name and ten slots. This damage gets a different message from a broken length.
    BetPoolFixture::writeBytes(t.pool("wrong.bpl"), BetPoolFixture().bytes() + QByteArray(22, ' '));
    BetPoolFixture().write(t.pool("Good.bpl"));
    // A file of the same name already waits in Temp. It must not be overwritten, so the damaged
    // pool is expected as short (2).bpl.
    BetPoolFixture::writeBytes(t.app.folders.TempFolder + "short.bpl", "kept");
    FrmBPSelect window(t.app);

    window.chooseRow(ChooserTest::row(window, "short"));
    // Checked before first() is called, which must not be used on an empty list.
    ASSERT_GE(t.messages.numbers().size(), 1);
    EXPECT_EQ(t.messages.numbers().first(), 10008);
    EXPECT_TRUE(t.messages.shown.first().text.contains("\n\nShort.bpl\n\n"));
    EXPECT_EQ(t.poolFiles(), QStringList({"Good.bpl", "wrong.bpl"}));
    EXPECT_TRUE(t.tempFiles().contains("short (2).bpl"));
    QFile kept(t.app.folders.TempFolder + "short.bpl");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    // A pool that was set aside does not stay the current one.
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    EXPECT_EQ(ChooserTest::lines(window), QStringList({"Good", "wrong"}));

    t.messages.shown.clear();
    window.chooseRow(ChooserTest::row(window, "wrong"));
    ASSERT_GE(t.messages.numbers().size(), 1);
    EXPECT_EQ(t.messages.numbers().first(), 10173);
    EXPECT_EQ(t.poolFiles(), QStringList({"Good.bpl"}));
    EXPECT_TRUE(t.tempFiles().contains("wrong.bpl"));
    EXPECT_EQ(ChooserTest::lines(window), QStringList({"Good"}));
    EXPECT_EQ(ChooserTest::values(window).first(), "not selected");
}

// A wager that no writer could put back (negative) is damage: the pool is never loaded and leaves
// the Pool folder whole, byte for byte.
TEST(FrmBPSelect, APoolWithANegativeWagerIsSetAsideUnchanged) {
    ChooserTest t;
    BetPoolFixture fixture;
    // The wager has the usual ten characters, so the file's size is right and only its content
    // gives it away.
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}, 0, 1, "-000001.00"}});
    fixture.write(t.pool("Club.bpl"));
    FrmBPSelect window(t.app);
    window.chooseRow(ChooserTest::row(window, "Club"));
    ASSERT_FALSE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.messages.numbers().first(), 10173);
    EXPECT_TRUE(t.messages.shown.first().text.contains("{13}"));
    EXPECT_TRUE(t.poolFiles().isEmpty());
    QFile aside(t.app.folders.TempFolder + "Club.bpl");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), fixture.bytes());
    // Nothing of the refused pool remains in memory, neither its count of players nor their names.
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    EXPECT_TRUE(t.app.pool.PlayerNames.isEmpty());
}

TEST(FrmBPSelect, ADamagedPoolThatCannotBeCopiedStays) {
    ChooserTest t;
    BetPoolFixture::writeBytes(t.pool("short.bpl"), QByteArray(45, ' '));
    // The pool is removed from its folder only once the copy in Temp has been made. When the copy
    // fails it stays where it was, so its bytes are not lost.
    t.fileSystem.refuseWritesIn(t.app.folders.TempFolder);
    FrmBPSelect window(t.app);
    window.chooseRow(0);
    EXPECT_EQ(t.messages.numbers().first(), 10008);
    EXPECT_EQ(t.poolFiles(), QStringList({"short.bpl"}));
}

TEST(FrmBPSelect, RenamesAskAgainUntilTheNameIsFree) {
    ChooserTest t;
    WithPlayers().write(t.pool("Club.bpl"));
    BetPoolFixture().write(t.pool("Other.bpl"));
    // Kept from the start to show at the end that a rename changes the name and not one byte of
    // the content.
    const QByteArray club = WithPlayers().bytes();
    FrmBPSelect window(t.app);
    window.chooseRow(ChooserTest::row(window, "Club"));

    // Only the case differs: accepted, the first letter stays upper case, nothing changes.
    t.messages.inputAnswers.append(QStringList({"club"}));
    window.Img_Click(PoolChooser::Rename);
    EXPECT_EQ(t.poolFiles(), QStringList({"Club.bpl", "Other.bpl"}));
    EXPECT_EQ(t.messages.shown.first().text, "Current name  :  Club\nChoose a new name for this file");
    EXPECT_EQ(t.messages.shown.first().defaultAnswer, "Club");

    // Another pool's name, a question mark, a path, a hidden name: refused, then asked again.
    t.messages.shown.clear();
    // The answers are used up in turn, one for each time the question is put.
    t.messages.inputAnswers.append(QStringList({"other", "why?", "../up", ".hidden", "  "}));
    window.Img_Click(PoolChooser::Rename);
    // 10071 is the question itself. Five questions with four refusals between them make nine
    // messages: 10061 for the name in use and 10059 for the three bad ones. The blank fifth answer
    // ends the asking without a message.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10071, 10061, 10071, 10059, 10071, 10059, 10071, 10059, 10071}));
    EXPECT_EQ(t.poolFiles(), QStringList({"Club.bpl", "Other.bpl"}));

    // Blanks around the name are cut and the first letter is raised, which gives New club.
    t.messages.inputAnswers.append(QStringList({"  new club "}));
    window.Img_Click(PoolChooser::Rename);
    EXPECT_EQ(t.poolFiles(), QStringList({"New club.bpl", "Other.bpl"}));
    EXPECT_EQ(ChooserTest::lines(window), QStringList({"New club", "Other"}));
    // The list is built again after a rename, so the choice, the current path and the loaded
    // players must follow the pool to its new name.
    EXPECT_EQ(window.LstPool->currentItem()->text(), "New club");
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("New club.bpl"));
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    QFile renamed(t.pool("New club.bpl"));
    ASSERT_TRUE(renamed.open(QIODevice::ReadOnly));
    EXPECT_EQ(renamed.readAll(), club);
}

TEST(FrmBPSelect, DeleteGoesToTheTrashOnlyWhenConfirmed) {
    ChooserTest t;
    BetPoolFixture().write(t.pool("Club.bpl"));
    BetPoolFixture().write(t.pool("Other.bpl"));
    FrmBPSelect window(t.app);
    window.chooseRow(0);
    // No answer is queued, so the question counts as refused and both pools stay.
    window.Img_Click(PoolChooser::Delete);  // No
    EXPECT_EQ(t.messages.numbers(), QList<int>({30050}));
    EXPECT_EQ(t.poolFiles().size(), 2);
    t.shell.trashResult = false;  // the test trashes nothing for real
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(PoolChooser::Delete);
    // Only the request is checked: the full path of the chosen pool is handed to the shell.
    EXPECT_EQ(t.shell.trashed, QStringList({t.pool("Club.bpl")}));
}

TEST(FrmBPSelect, ArrowKeysChooseAndEnterLoads) {
    ChooserTest t;
    BetPoolFixture().write(t.pool("Alpha.bpl"));
    WithPlayers().write(t.pool("Beta.bpl"));
    FrmBPSelect window(t.app);
    window.show();
    window.activateWindow();
    // Keys reach the list only when its window is active, so the test waits for that before it
    // sets the focus.
    WaitUntilActive(&window);
    window.LstPool->setFocus();
    QTest::keyClick(window.LstPool, Qt::Key_Down);
    QTest::keyClick(window.LstPool, Qt::Key_Down);
    // Two presses end on the second line. Beta is the pool with players, so the count of two shows
    // that it was read and not just marked.
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("Beta.bpl"));
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    QTest::keyClick(window.LstPool, Qt::Key_Return);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.commands()->button(3)->text(), "Load");
}

// Windows are opened by their names as keys, so a name missing here would leave its button without
// a window.
TEST(PoolWindowRegistry, TheBuiltBetPoolWindowsOpenByTheirKeys) {
    UiWindowFactory factory;
    RegisterPoolWindows(factory);
    for (const char* name : {"FrmBPSelect", "FrmBPAdd", "FrmBPNew", "FrmPrintPool"})
        EXPECT_TRUE(factory.has(name)) << name;
}

TEST(FrmBPSelect, EachClickReadsThePoolClickedAgain) {
    ChooserTest t;
    BetPoolFixture().write(t.pool("Club.bpl"));
    FrmBPSelect window(t.app);
    window.show();
    // Clicks the first line, whichever pool stands there. The click goes to the viewport, where an
    // item view takes its mouse events, and pending events are then handled so the reading is done
    // on return.
    const auto click = [&window] {
        const QRect line = window.LstPool->visualItemRect(window.LstPool->item(0));
        QTest::mouseClick(window.LstPool->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        QCoreApplication::processEvents();
    };
    click();
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    // The pool gains a player behind the window's back; a click on the same line shows it.
    WithPlayers().write(t.pool("Club.bpl"));
    // The current line does not change with this click, so a window that only followed changes of
    // line would still show no players.
    click();
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    EXPECT_TRUE(t.messages.shown.isEmpty());

    // A click that changes the line reads the pool once: a damaged one gives one message.
    BetPoolFixture::writeBytes(t.pool("Aaa.bpl"), QByteArray(45, ' '));
    // Aaa sorts before Club, so after the refresh the first line is the damaged pool and the click
    // both changes the line and counts as a click. Reading it for each of the two would not give
    // this single message.
    window.RefreshBetPoolList();
    click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10008}));
}
