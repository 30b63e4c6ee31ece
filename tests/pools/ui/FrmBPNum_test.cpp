// The add-sets window, driven offscreen on pools made in a temporary program folder: every Add
// ends in the exact bytes of the slot it writes.
#include "pools/ui/FrmBPNum.h"

#include "core/folders.h"
#include "core/number_codes.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/ui/set_entry_group.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Writes the fixture's pool, makes it the current one and loads it, in that order, because
// LoadBetPool works from BetPoolFilePath and the window from the pool already loaded.
struct NumTest : TestApp {
    explicit NumTest(const BetPoolFixture& fixture) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.files.BetPoolFilePath = fixture.write(app.folders.PoolFolder + "Club.bpl");
        LoadBetPool(app);
        // The reference copy comes from the fixture and not from the disk, so a load that altered
        // the file would show as a difference.
        before = fixture.bytes();
    }
    QByteArray bytes() const {
        QFile file(app.files.BetPoolFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Fills the number boxes from the first on and leaves those beyond the list as they are. The
    // wager is 1 unless given, and nothing is written until Add.
    static void typeSet(FrmBPNum& window, const QStringList& numbers, const QString& wager = QStringLiteral("1")) {
        for (int i = 0; i < numbers.size(); ++i)
            window.entry()->N[i]->setText(numbers[i]);
        window.entry()->PW->setText(wager);
    }
    static QStringList lines(const FrmBPNum& window) {
        QStringList result;
        for (int i = 0; i < window.list()->count(); ++i)
            result << window.list()->item(i)->text();
        return result;
    }
    // The bytes of record n (from 1).
    QByteArray record(int n) const { return bytes().mid(22 * (n - 1), 22); }
    QByteArray before;
};

// Anne is active with three sets, the second of them inactive, and Bruno is inactive with one. The
// list counts Anne's inactive set too, hence (03).
BetPoolFixture TwoPlayers() {
    BetPoolFixture fixture;
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}, 0, 0}, {{13, 14, 15, 16, 17, 18}}});
    fixture.player("Bruno", {{{20, 21, 22, 23, 24, 25}}}, 0);
    return fixture;
}

}  // namespace

TEST(FrmBPNum, ListsThePlayersAndAddsASetInTheFirstFreeSlot) {
    NumTest t(TwoPlayers());
    FrmBPNum window(t.app);
    EXPECT_EQ(NumTest::lines(window), QStringList({"(03)  (+) Anne", "(01)  (-) Bruno"}));
    // The boxes stay disabled until a player is chosen.
    EXPECT_FALSE(window.entry()->N[0]->isEnabled());
    window.LstEdit_Click(0);
    // Rows count from 0 but players from 1, so row 0 is player 1, and 0 is left to mean that no
    // player is chosen.
    EXPECT_EQ(window.selectedPlayer(), 1);
    EXPECT_TRUE(window.entry()->N[0]->isEnabled());
    // One line for the player and one for each of the three sets.
    EXPECT_EQ(NumTest::lines(window).size(), 4);
    EXPECT_EQ(NumTest::lines(window).first(), "(+) Anne");
    window.LstEdit_Click(1);  // another line while a player is chosen does nothing
    EXPECT_EQ(window.selectedPlayer(), 1);
    NumTest::typeSet(window, {"40", "41", "42", "43", "44", "45"}, "2.5");
    window.Img_Click(FrmBPNum::Add);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    QByteArray expected = t.before;
    // A slot fills its record exactly: one character for active, six bytes of numbers, four blanks
    // for unused numbers, one more blank and a wager of ten characters, 1 + 6 + 4 + 1 + 10 = 22. A
    // wager typed as 2.5 is padded to 0000002.50.
    const QByteArray slot = "1" + Packed({40, 41, 42, 43, 44, 45}) + "    " + " " + "0000002.50";
    expected.replace(22 * (BetPoolLayout::SetSlotRecord(1, 4) - 1), 22, slot);
    // The whole file is compared, so a change to the header, another player or another slot would
    // fail as well.
    EXPECT_EQ(t.bytes(), expected);
    // This array counts from 0, so player 1 stands at index 0.
    EXPECT_EQ(t.app.pool.PlayerSetCount[0], 4);
    EXPECT_EQ(NumTest::lines(window).size(), 5);
    EXPECT_TRUE(NumTest::lines(window).last().startsWith("\t04\t(+)\t"));
    // After an Add the numbers are emptied, the wager returns to 1 and the player stays chosen,
    // ready for the next set.
    EXPECT_TRUE(window.entry()->N[0]->text().isEmpty());
    EXPECT_EQ(window.entry()->PW->text(), "1");
    EXPECT_EQ(window.selectedPlayer(), 1);
    // A successful Add leaves no copy of the pool behind in the Standby folder.
    EXPECT_FALSE(QFile::exists(t.app.folders.StandbyFolder + "Club.bpl"));
}

TEST(FrmBPNum, ASetOfAnInactivePlayerIsWrittenInactive) {
    NumTest t(TwoPlayers());
    FrmBPNum window(t.app);
    const int inactiveBefore = t.app.pool.InactiveSetCount;
    window.LstEdit_Click(1);
    NumTest::typeSet(window, {"30", "31", "32", "33", "34", "35"});
    window.Img_Click(FrmBPNum::Add);
    // The new set takes over the player's state, so its first character is 0, and it goes into
    // slot 2 because Bruno has one set.
    EXPECT_EQ(t.record(BetPoolLayout::SetSlotRecord(2, 2)),
              "0" + Packed({30, 31, 32, 33, 34, 35}) + "    " + " " + "0000001.00");
    EXPECT_EQ(t.app.pool.InactiveSetCount, inactiveBefore + 1);
    EXPECT_TRUE(NumTest::lines(window).last().startsWith("\t02\t(-)\t"));
}

TEST(FrmBPNum, TheTenthSetFillsTheLastSlotAndTheNextIsRefused) {
    BetPoolFixture fixture;
    // Nine different sets, from 1 11 21 31 41 42 to 9 19 29 39 41 42, which leave one slot free.
    QList<FixtureSet> sets;
    for (int s = 0; s < 9; ++s)
        sets << FixtureSet{{s + 1, s + 11, s + 21, s + 31, 41, 42}};
    fixture.player("Anne", sets);
    NumTest t(fixture);
    FrmBPNum window(t.app);
    window.LstEdit_Click(0);
    NumTest::typeSet(window, {"01", "02", "03", "04", "05", "06"});
    window.Img_Click(FrmBPNum::Add);
    // Player 1's tenth slot is record 13, the last before the next player. Only the first seven
    // bytes are compared: the active character and six numbers of one byte each.
    EXPECT_EQ(t.record(11 * 1 + 2).left(7), "1" + Packed({1, 2, 3, 4, 5, 6}));
    // Taken after the tenth set, so that the refused eleventh is measured against a full player.
    const QByteArray after = t.bytes();
    NumTest::typeSet(window, {"07", "08", "09", "10", "11", "12"});
    window.Img_Click(FrmBPNum::Add);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10084}));
    EXPECT_EQ(t.bytes(), after);
    // The refusal also drops the choice, so the window is back at the list of players, which now
    // counts ten sets.
    EXPECT_EQ(window.selectedPlayer(), 0);
    EXPECT_EQ(NumTest::lines(window), QStringList({"(10)  (+) Anne"}));
}

TEST(FrmBPNum, RandomAndAddNeedAPlayer) {
    for (const int command : {FrmBPNum::Random, FrmBPNum::Add}) {
        // A new pool and window for each command, so the one message in the list belongs to that
        // command.
        NumTest t(TwoPlayers());
        FrmBPNum window(t.app);
        window.Img_Click(command);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10040}));
        EXPECT_EQ(t.bytes(), t.before);
    }
}

TEST(FrmBPNum, ABadWagerWritesNothing) {
    NumTest t(TwoPlayers());
    FrmBPNum window(t.app);
    window.LstEdit_Click(0);
    // 1e9 reads as a number in exponent form, yet it is not accepted as a wager.
    NumTest::typeSet(window, {"40", "41", "42", "43", "44", "45"}, "1e9");
    window.Img_Click(FrmBPNum::Add);
    ASSERT_FALSE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.bytes(), t.before);
    // The refusal leaves nothing in the Standby folder either.
    EXPECT_TRUE(QDir(t.app.folders.StandbyFolder).entryList(QDir::Files).isEmpty());
}

TEST(FrmBPNum, ClearReturnsToTheListOfPlayers) {
    NumTest t(TwoPlayers());
    FrmBPNum window(t.app);
    window.LstEdit_Click(0);
    window.Img_Click(FrmBPNum::Clear);
    EXPECT_EQ(window.selectedPlayer(), 0);
    EXPECT_EQ(NumTest::lines(window), QStringList({"(03)  (+) Anne", "(01)  (-) Bruno"}));
    EXPECT_FALSE(window.entry()->N[0]->isEnabled());
}

// The chosen player's sets of a Keno pool show their ten numbers whole: the list widens to them.
TEST(FrmBPNum, TheListShowsTheSetsNumbersWhole) {
    // Ten numbers of two digits in each set make a long line for the list.
    BetPoolFixture keno;
    keno.type = 1;
    keno.numbersPerSet = 10;
    keno.highestNumber = 80;
    keno.player("Wilhelmina Montgomery", {{{71, 72, 73, 74, 75, 76, 77, 78, 79, 80}}});
    NumTest t(keno);
    FrmBPNum window(t.app);
    window.show();
    window.LstEdit_Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The player's line and the one set.
    ASSERT_EQ(window.list()->count(), 2);
    // With a viewport at least as wide as the widest line no number is cut off, and the next check
    // keeps the widened list inside the window.
    EXPECT_GE(window.list()->viewport()->width(), window.list()->sizeHintForColumn(0));
    EXPECT_LE(window.list()->geometry().right(), window.width());
}
