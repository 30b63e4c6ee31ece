// The wheel pool chooser, driven offscreen on pools made in a temporary program folder.
#include "pools/ui/FrmWPSelect.h"

#include "core/folders.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "pools/pool_windows.h"
#include "pools/ui/pool_window_registry.h"
#include "pools/wheel_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Sets up a program folder inside the test's temporary directory, with helpers that look at the
// disk and the window separately, so a test can show that both agree.
struct WheelChooserTest : TestApp {
    WheelChooserTest() {
        // The path is set before MakeFolders, which needs it to create the pool and temporary
        // folders. The final slash matters where paths are built by plain joining.
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString pool(const QString& name) const { return app.folders.PoolFolder + name; }
    QString temp(const QString& name) const { return app.folders.TempFolder + name; }
    // Hidden files are listed too, so a leftover working file with a hidden name would make a
    // comparison fail.
    QStringList poolFiles() const { return QDir(app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden); }
    QStringList tempFiles() const { return QDir(app.folders.TempFolder).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives a marker text and not an empty array, so it cannot
        // pass for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QStringList lines(const FrmWPSelect& window) {
        QStringList result;
        for (int i = 0; i < window.LstWheel->count(); ++i)
            result << window.LstWheel->item(i)->text();
        return result;
    }
    static QStringList values(const FrmWPSelect& window) {
        QStringList result;
        for (const auto& line : window.Backgrnd->lines())
            result << line.value;
        return result;
    }
    // Finds a pool by its exact text, case included, so tests need not depend on the sort order.
    // It gives -1 when the pool is not listed.
    static int row(const FrmWPSelect& window, const QString& text) {
        for (int i = 0; i < window.LstWheel->count(); ++i)
            if (window.LstWheel->item(i)->text() == text)
                return i;
        return -1;
    }
};

// One active and one inactive player, so the two counts in the details are 1 and 1. The file is 41
// + 2 * 41 = 123 bytes.
WheelPoolFixture WithPlayers() {
    WheelPoolFixture fixture;
    fixture.administrator = QStringLiteral("Marie");
    fixture.fee = "07.50";
    fixture.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3", '0');
    return fixture;
}

}  // namespace

TEST(FrmWPSelect, ListsWheelPoolsAndMakesTheOneClickedCurrent) {
    WheelChooserTest t;
    WithPlayers().write(t.pool("zeta.wpl"));
    // The capital extension checks that files are recognised whatever its case, while the bet
    // pool's .bpl file must stay out of the list.
    WheelPoolFixture().write(t.pool("Alpha.WPL"));
    BetPoolFixture().write(t.pool("club.bpl"));
    // These paths stand for what earlier windows left behind; the checks below show when each of
    // them is cleared.
    t.app.files.BetPoolFilePath = t.pool("club.bpl");
    t.app.files.WheelPoolFilePath = t.pool("zeta.wpl");
    t.app.files.WheelFilePath = "/somewhere/wheel.whl";

    FrmWPSelect window(t.app);
    // Opening forgets the wheel pool and the wheel file; the bet pool goes at the first click.
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("club.bpl"));
    // The result starts as cancelled and changes only with Load, so closing the window any other
    // way does not pass for a choice.
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.LstWheel->objectName(), "LstWheel");
    EXPECT_EQ(window.Label2->text(), "Select a wheel pool");
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"Alpha", "zeta"}));
    EXPECT_EQ(WheelChooserTest::values(window), QStringList({"not selected", "", "", "", "", "", ""}));
    QStringList captions;
    for (int i = 0; i < window.commands()->count(); ++i)
        captions << window.commands()->button(i)->text();
    EXPECT_EQ(captions, QStringList({"Create", "Delete", "Print", "Rename", "Load"}));
    EXPECT_EQ(window.commands()->hint(FrmWPSelect::ImgCreate), "Create a new Wheel Pool");
    EXPECT_EQ(window.commands()->hint(FrmWPSelect::ImgLoad), "Load a Wheel Pool into memory then proceed");

    // Row 1 is "zeta". The click reads the file, which fills the player count and the details
    // before anything is loaded for good.
    window.chooseRow(1);
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    EXPECT_EQ(t.app.files.WheelPoolFilePath, t.pool("zeta.wpl"));
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    // The details show the name with a capital, "Zeta", while the list and the path keep the
    // spelling of the file on disk.
    EXPECT_EQ(WheelChooserTest::values(window),
              QStringList({"Zeta", "1", "1", "Marie", "07.50 %", t.app.pool.PoolCreationDate, "123 bytes"}));
    EXPECT_TRUE(window.Backgrnd->accessibleDescription().contains("Marie"));

    window.Img_Click(FrmWPSelect::ImgLoad);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(t.app.files.WheelPoolFilePath, t.pool("zeta.wpl"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmWPSelect, TheFeeIsShownWithTheSystemsDecimalMark) {
    WheelChooserTest t;
    t.app.settings.DecimalSeparator = ",";
    WithPlayers().write(t.pool("Club.wpl"));
    FrmWPSelect window(t.app);
    window.chooseRow(0);
    // Value 4 is the fee. The file holds "07.50"; only the mark changes for display, and the
    // leading zero stays.
    EXPECT_EQ(WheelChooserTest::values(window).at(4), "07,50 %");
}

TEST(FrmWPSelect, EveryButtonButCreateNeedsAChoice) {
    WheelChooserTest t;
    WheelPoolFixture().write(t.pool("Club.wpl"));
    FrmWPSelect window(t.app);
    for (const int button : {FrmWPSelect::ImgDelete, FrmWPSelect::ImgPrint, FrmWPSelect::ImgRename, FrmWPSelect::ImgLoad})
        window.Img_Click(button);
    // Four buttons, four refusals: each click stops at the same check before doing anything else.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10015, 10015, 10015, 10015}));
    EXPECT_EQ(t.messages.last().text, "No file has been selected !");
    t.messages.shown.clear();
    // With no input answer queued the name prompt counts as cancelled, so 10072, the prompt
    // itself, is the sole message.
    window.Img_Click(FrmWPSelect::ImgCreate);  // cancelled: nothing made
    EXPECT_EQ(t.messages.numbers(), QList<int>({10072}));
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(t.poolFiles(), QStringList({"Club.wpl"}));
}

TEST(FrmWPSelect, PrintNeedsPlayersAndForgetsTheBetPool) {
    WheelChooserTest t;
    WheelPoolFixture().write(t.pool("Empty.wpl"));
    WithPlayers().write(t.pool("Full.wpl"));
    FrmWPSelect window(t.app);
    window.chooseRow(WheelChooserTest::row(window, "Empty"));
    window.Img_Click(FrmWPSelect::ImgPrint);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10042}));
    EXPECT_EQ(t.messages.last().text, "This file does not contain any data !");
    // The refusal comes before the print window is asked for, so an empty pool never reaches it.
    EXPECT_TRUE(t.windows.opened.isEmpty());

    window.chooseRow(WheelChooserTest::row(window, "Full"));
    // The bet pool is set after the row is chosen, because choosing clears it. The check below
    // therefore proves that Print clears it too.
    t.app.files.BetPoolFilePath = t.pool("club.bpl");
    window.Img_Click(FrmWPSelect::ImgPrint);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmPrintPool"}));
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    EXPECT_EQ(t.app.files.WheelPoolFilePath, t.pool("Full.wpl"));
}

TEST(FrmWPSelect, CreateAsksAgainUntilTheNameIsFreeAndMakesAnEmptyPool) {
    WheelChooserTest t;
    const QByteArray alpha = WithPlayers().bytes();
    WithPlayers().write(t.pool("Alpha.wpl"));
    BetPoolFixture().write(t.pool("Club.bpl"));  // a bet pool's name is no clash
    FrmWPSelect window(t.app);
    window.chooseRow(0);

    // The answers meet the checks in turn: "why?" and "../up" hold characters a file name may not
    // have, "ALPHA" clashes with Alpha.wpl whatever the case, and "  club  " is accepted once
    // trimmed.
    t.messages.inputAnswers.append(QStringList({"why?", "../up", "ALPHA", "  club  "}));
    window.Img_Click(FrmWPSelect::ImgCreate);
    // Four prompts (10072) with a refusal after each of the first three: 10059 twice, then 10074,
    // which is why the text checked below is at index 5.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10072, 10059, 10072, 10059, 10072, 10074, 10072}));
    EXPECT_EQ(t.messages.shown.first().text, "Choose a name for this new wheel pool");
    EXPECT_EQ(t.messages.shown.first().defaultAnswer, "My Wheel Pool");
    EXPECT_EQ(t.messages.shown.at(5).text, "There is already a file with the same name in the Wheel folder !");
    EXPECT_EQ(t.poolFiles(), QStringList({"Alpha.wpl", "Club.bpl", "Club.wpl"}));
    // The date in the new header comes from the test's clock, so the expected bytes can be built
    // exactly.
    EXPECT_EQ(WheelChooserTest::bytes(t.pool("Club.wpl")), NewWheelPoolContent(t.app, t.clock.todayValue));
    EXPECT_EQ(WheelChooserTest::bytes(t.pool("Alpha.wpl")), alpha);
    // The new pool is listed; none is chosen.
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"Alpha", "Club"}));
    // Alpha was chosen before Create. Creating a pool drops that choice, so a later Load cannot
    // act on a pool the user no longer sees selected.
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(WheelChooserTest::values(window).first(), "not selected");

    window.chooseRow(WheelChooserTest::row(window, "Club"));
    EXPECT_EQ(WheelChooserTest::values(window),
              QStringList({"Club", "0", "0", "No Administrator", "00.00 %", t.app.pool.PoolCreationDate, "41 bytes"}));
    // The values above were compared with this same field, so two empty dates would have matched;
    // this rules that out.
    EXPECT_FALSE(t.app.pool.PoolCreationDate.isEmpty());
}

TEST(FrmWPSelect, ACreationThatCannotBeWrittenLeavesNothing) {
    WheelChooserTest t;
    t.fileSystem.refuseWritesIn(t.app.folders.PoolFolder);
    FrmWPSelect window(t.app);
    t.messages.inputAnswers.append(QStringList({"my pool"}));
    window.Img_Click(FrmWPSelect::ImgCreate);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10072, 10025}));
    // Neither the new pool nor a partly written file may stay behind, and the list must not show a
    // pool that was never made.
    EXPECT_TRUE(t.poolFiles().isEmpty());
    EXPECT_EQ(window.LstWheel->count(), 0);
}

TEST(FrmWPSelect, DamagedPoolsGoIntoTempAndNeverReplaceAnEarlierOne) {
    WheelChooserTest t;
    // 42 bytes is one more than a header and not a multiple of 41, so the length alone gives this
    // pool away.
    BetPoolFixture::writeBytes(t.pool("short.wpl"), QByteArray(42, ' '));
    // This pool has a correct length, 82 bytes, but its player has a blank wager. It passes the
    // length check and is caught only when the record is read, with a different message.
    QByteArray blankWager = WheelPoolFixture().bytes() + "1Anne" + QByteArray(36, ' ');
    BetPoolFixture::writeBytes(t.pool("wrong.wpl"), blankWager);
    WheelPoolFixture().write(t.pool("Good.wpl"));
    BetPoolFixture::writeBytes(t.temp("short.wpl"), "first");
    // The capital differs from "short" on purpose: the search for a free name must ignore case,
    // otherwise "short (2).wpl" would replace this file where the file system ignores case.
    BetPoolFixture::writeBytes(t.temp("Short (2).wpl"), "second");
    FrmWPSelect window(t.app);

    window.chooseRow(WheelChooserTest::row(window, "short"));
    // Stops the test here if nothing was shown, since first() needs a list that is not empty.
    ASSERT_FALSE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.messages.numbers().first(), 10008);
    EXPECT_TRUE(t.messages.shown.first().text.contains("\n\nShort.wpl\n\n"));
    EXPECT_EQ(t.poolFiles(), QStringList({"Good.wpl", "wrong.wpl"}));
    EXPECT_EQ(WheelChooserTest::bytes(t.temp("short.wpl")), "first");
    EXPECT_EQ(WheelChooserTest::bytes(t.temp("Short (2).wpl")), "second");
    // Both "short.wpl" and its second copy are taken, so the damaged file moves under number 3
    // with its 42 bytes intact.
    EXPECT_EQ(WheelChooserTest::bytes(t.temp("short (3).wpl")), QByteArray(42, ' '));
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());

    t.messages.shown.clear();
    window.chooseRow(WheelChooserTest::row(window, "wrong"));
    ASSERT_FALSE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.messages.numbers().first(), 10173);
    EXPECT_EQ(t.poolFiles(), QStringList({"Good.wpl"}));
    // No earlier file has this name, so it moves without a number. The bytes are unchanged, which
    // leaves the user a full copy.
    EXPECT_EQ(WheelChooserTest::bytes(t.temp("wrong.wpl")), blankWager);
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"Good"}));
    EXPECT_EQ(WheelChooserTest::values(window).first(), "not selected");
    // A pool that fails while being read must not leave a player count behind in memory.
    EXPECT_EQ(t.app.files.PlayerCount, 0);
}

TEST(FrmWPSelect, RenamesAskAgainUntilTheNameIsFree) {
    WheelChooserTest t;
    const QByteArray club = WithPlayers().bytes();
    WithPlayers().write(t.pool("Club.wpl"));
    WheelPoolFixture().write(t.pool("Other.wpl"));
    FrmWPSelect window(t.app);
    window.chooseRow(WheelChooserTest::row(window, "Club"));

    // "other" clashes with Other.wpl (10061), "a:b" is no valid file name (10059), and the third
    // answer is trimmed and gets one capital: "New club", not "New Club" as a player's name would.
    t.messages.inputAnswers.append(QStringList({"other", "a:b", "  new club "}));
    window.Img_Click(FrmWPSelect::ImgRename);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10071, 10061, 10071, 10059, 10071}));
    EXPECT_EQ(t.poolFiles(), QStringList({"New club.wpl", "Other.wpl"}));
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"New club", "Other"}));
    // The current path follows the rename and the player count stays, so the pool can be loaded
    // without being chosen again.
    EXPECT_EQ(t.app.files.WheelPoolFilePath, t.pool("New club.wpl"));
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    EXPECT_EQ(WheelChooserTest::bytes(t.pool("New club.wpl")), club);
}

TEST(PoolWindowRegistry, TheWheelPoolChooserAndTheAdministratorOpenByTheirKeys) {
    UiWindowFactory factory;
    // Asks only whether the keys are known and opens no window, so a misspelt key shows up here
    // without a pool on disk.
    RegisterPoolWindows(factory);
    for (const char* name : {"FrmWPSelect", "FrmAdmin"})
        EXPECT_TRUE(factory.has(name)) << name;
}
