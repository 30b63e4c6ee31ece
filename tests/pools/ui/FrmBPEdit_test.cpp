// The member editor, driven offscreen on pools made in a temporary program folder: every write
// ends in the exact bytes of the pool as the format lays it out, made independently by the
// fixture.
#include "pools/ui/FrmBPEdit.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/folders.h"
#include "core/number_codes.h"
#include "core/ui/ui_window_factory.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_commands.h"
#include "pools/ui/FrmBPSelect.h"
#include "pools/ui/pool_window_registry.h"
#include "pools/ui/set_entry_group.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest/QTest>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The constructor needs its order: the program folder is set before MakeFolders, the pool folder
// is read only after that, and the pool file must exist before LoadBetPool. Tests create the
// window after this, so that it opens on a loaded pool.
struct EditTest : TestApp {
    explicit EditTest(const BetPoolFixture& fixture) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.files.BetPoolFilePath = fixture.write(app.folders.PoolFolder + "Club.bpl");
        LoadBetPool(app);
        // Taken from the fixture and not read back from disk, so a comparison with it would also
        // show a change made to the file while loading.
        before = fixture.bytes();
    }
    // A file that can't be opened gives an empty array, which fails any comparison with a
    // fixture's bytes instead of passing unnoticed.
    QByteArray bytes() const {
        QFile file(app.files.BetPoolFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList standbyFiles() const { return QDir(app.folders.StandbyFolder).entryList(QDir::Files); }
    // Fills as many boxes as there are numbers and leaves the others as they were. Call it after
    // LstNumbers_Click, because choosing a set loads the boxes from the pool and would overwrite
    // what was typed.
    static void typeSet(FrmBPEdit& window, const QStringList& numbers, const QString& wager) {
        for (int i = 0; i < numbers.size(); ++i)
            window.entry()->N[i]->setText(numbers[i]);
        window.entry()->PW->setText(wager);
    }
    static QStringList lines(const QListWidget* list) {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }
    QByteArray before;
};

// The members are the numbers, the Powerball, the status and the wager. Those left out take the
// fixture's defaults, which the tests below count on being an active set with a wager of 1.
const FixtureSet kSet1{{1, 2, 3, 4, 5, 6}};
// Inactive and with a wager of its own, so that a total which wrongly counts it, or a mix-up
// between sets, shows in the result.
const FixtureSet kSet2{{7, 8, 9, 10, 11, 12}, 0, 0, "0000002.50"};
const FixtureSet kSet3{{13, 14, 15, 16, 17, 18}};
const FixtureSet kSet4{{19, 20, 21, 22, 23, 24}};

// Anne (active, four sets, the second inactive), Bruno (inactive, one set), Chloe (active).
BetPoolFixture Club() {
    BetPoolFixture fixture;
    fixture.fee = "12.50";
    fixture.administrator = "Zoe";
    fixture.player("Anne", {kSet1, kSet2, kSet3, kSet4});
    // Both the set and the player are inactive: the 0 in the braces is the set's status and the 0
    // after them is the player's.
    fixture.player("Bruno", {{{20, 21, 22, 23, 24, 25}, 0, 0}}, 0);
    fixture.player("Chloe", {{{30, 31, 32, 33, 34, 35}}});
    return fixture;
}

}  // namespace

TEST(FrmBPEdit, ListsThePlayersAndShowsTheSetChosen) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    // A line holds the number of sets in two digits, then (+) for active or (-) for inactive, then
    // the name. Anne's four sets include the inactive one.
    EXPECT_EQ(EditTest::lines(window.players()), QStringList({"(04)  (+) Anne", "(01)  (-) Bruno", "(01)  (+) Chloe"}));
    EXPECT_FALSE(window.entry()->PN->isEnabled());
    EXPECT_EQ(window.entry()->PN->text(), "not selected");
    EXPECT_FALSE(window.OpAPlayer->isEnabled());

    // The click handlers take a row counted from 0, while selectedPlayer and selectedSet count
    // from 1 and keep 0 for nothing chosen. Row 0 therefore gives player 1.
    window.LstEdit_Click(0);
    EXPECT_EQ(window.selectedPlayer(), 1);
    EXPECT_EQ(window.entry()->PN->text(), "Anne");
    EXPECT_TRUE(window.OpAPlayer->isChecked());
    EXPECT_EQ(EditTest::lines(window.sets()),
              QStringList({"01\t(+) \t01 02 03 04 05 06", "02\t(-) \t07 08 09 10 11 12", "03\t(+) \t13 14 15 16 17 18",
                           "04\t(+) \t19 20 21 22 23 24"}));
    // Choosing a player alone leaves the number boxes locked; they open once a set is chosen.
    EXPECT_FALSE(window.entry()->N[0]->isEnabled());

    window.LstNumbers_Click(1);
    EXPECT_EQ(window.selectedSet(), 2);
    EXPECT_EQ(window.entry()->N[0]->text(), "07");
    EXPECT_EQ(window.entry()->N[5]->text(), "12");
    EXPECT_TRUE(window.entry()->N[5]->isEnabled());
    // This pool has six numbers in a set, so N[5] is the last box in use and N[6] stays locked.
    EXPECT_FALSE(window.entry()->N[6]->isEnabled());
    EXPECT_FALSE(window.entry()->Pb->isEnabled());  // no Powerball in this pool
    // The file's fixed-width \"0000002.50\" is shown without its leading and trailing zeros.
    EXPECT_EQ(window.entry()->PW->text(), "2.5");
    EXPECT_TRUE(window.OpDComb->isChecked());
    EXPECT_TRUE(window.entry()->ChkExist->isEnabled());

    // Another player leaves no set chosen.
    window.LstEdit_Click(1);
    EXPECT_EQ(window.selectedSet(), 0);
    EXPECT_TRUE(window.entry()->N[0]->text().isEmpty());
    EXPECT_FALSE(window.OpAComb->isEnabled());
    EXPECT_TRUE(window.OpDPlayer->isChecked());
}

TEST(FrmBPEdit, APowerballPoolShowsTheSetsPowerball) {
    BetPoolFixture fixture;
    fixture.type = 3;
    fixture.numbersPerSet = 5;
    fixture.highestNumber = 55;
    fixture.powerballLowest = 1;
    fixture.powerballHighest = 42;
    fixture.player("Anne", {{{3, 14, 15, 26, 53}, 9, 1, "0000012.25"}});
    EditTest t(fixture);
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    // The Powerball follows the numbers in parentheses, padded to two digits as they are.
    EXPECT_EQ(EditTest::lines(window.sets()), QStringList({"01\t(+) \t03 14 15 26 53  (09)"}));
    window.LstNumbers_Click(0);
    EXPECT_EQ(window.entry()->Pb->text(), "09");
    EXPECT_TRUE(window.entry()->Pb->isEnabled());
    EXPECT_EQ(window.entry()->PW->text(), "12.25");
}

// Update writes the player record, the set statuses and the chosen set as the format says, and
// the same player is chosen again.
TEST(FrmBPEdit, UpdateWritesThePlayerAndTheSetChosen) {
    struct Case {
        const char* what;
        int player;              // line of the player
        int set;                 // line of the set, -1 for none
        const char* name;        // typed into the name box
        bool playerActive;       // the player's option
        bool setActive;          // the set's option
        QList<int> answers;      // to 10107
        std::function<void(BetPoolFixture&)> expect;
        // The numbers of the messages expected, in the order in which they are shown.
        QList<int> messages;
    };
    // The name case shows trimming and a capital after a space, a hyphen and an apostrophe. Sets
    // are typed as 45 down to 40 but expected as 40 up to 45, so Update must sort them, and the
    // wager 3.75 must become the ten characters \"0000003.75\". Where the set is -1, the set's
    // option is not used.
    const QList<Case> cases = {
        {"a new name, formatted", 0, -1, "  anne-marie o'neil ", true, true, {},
         [](BetPoolFixture& f) { f.players[0].name = "Anne-Marie O'Neil"; }, {}},
        {"a set changed", 0, 1, "Anne", true, true, {},
         [](BetPoolFixture& f) { f.players[0].sets[1] = {{40, 41, 42, 43, 44, 45}, 0, 1, "0000003.75"}; }, {}},
        {"made inactive: every set inactive, no question", 0, -1, "Anne", false, true, {},
         [](BetPoolFixture& f) {
             // The player's status carries down to his sets without a question, while the change
             // to active asks 10107 first.
             f.players[0].status = 0;
             for (FixtureSet& set : f.players[0].sets)
                 set.status = 0;
         },
         {}},
        {"an active set of an inactive player is written inactive", 1, 0, "Bruno", false, true, {},
         [](BetPoolFixture& f) { f.players[1].sets[0] = {{40, 41, 42, 43, 44, 45}, 0, 0, "0000003.75"}; }, {}},
        {"made active, Yes: every set active", 1, -1, "Bruno", true, true, {MsgBox::YesPressed},
         [](BetPoolFixture& f) {
             // Yes to 10107 activates the sets together with the player; with No, in the next
             // case, Bruno's set stays at 0.
             f.players[1].status = 1;
             f.players[1].sets[0].status = 1;
         },
         {10107}},
        {"made active, No: the sets keep their status", 1, -1, "Bruno", true, true, {MsgBox::NoPressed},
         [](BetPoolFixture& f) { f.players[1].status = 1; }, {10107}},
        {"made active, No: the chosen set takes its own option", 1, 0, "Bruno", true, true, {MsgBox::NoPressed},
         [](BetPoolFixture& f) {
             // No leaves the stored statuses alone, but the chosen set is still written from its
             // own option, so Bruno's set goes from 0 to 1 here.
             f.players[1].status = 1;
             f.players[1].sets[0] = {{40, 41, 42, 43, 44, 45}, 0, 1, "0000003.75"};
         },
         {10107}},
    };
    for (const Case& c : cases) {
        EditTest t(Club());
        FrmBPEdit window(t.app);
        window.LstEdit_Click(c.player);
        if (c.set >= 0) {
            // The set is chosen before anything is typed, since the choice refills the boxes and
            // the set's options from the pool.
            window.LstNumbers_Click(c.set);
            EditTest::typeSet(window, {"45", "44", "43", "42", "41", "40"}, "3.75");
            (c.setActive ? window.OpAComb : window.OpDComb)->setChecked(true);
        }
        // Name and option are changed after the clicks above, which load both from the pool.
        window.entry()->PN->setText(c.name);
        (c.playerActive ? window.OpAPlayer : window.OpDPlayer)->setChecked(true);
        // Answers must be queued before Img_Click, because the question is asked and answered
        // while that call runs.
        for (const int answer : c.answers)
            t.messages.answers.enqueue(answer);
        window.Img_Click(FrmBPEdit::Update);
        // The expected pool is built afresh for each case and changed in one place, so comparing
        // whole files also catches a write that touches another player or set.
        BetPoolFixture expected = Club();
        c.expect(expected);
        EXPECT_EQ(t.bytes(), expected.bytes()) << c.what;
        EXPECT_EQ(t.messages.numbers(), c.messages) << c.what;
        // A standby copy left behind after a successful write would show here.
        EXPECT_TRUE(t.standbyFiles().isEmpty()) << c.what;
        EXPECT_EQ(window.selectedPlayer(), c.player + 1) << c.what;
        // The player is chosen again after the write but the set is not, so a second change to the
        // same set needs a new click on it.
        EXPECT_EQ(window.selectedSet(), 0) << c.what;
        EXPECT_EQ(window.players()->currentRow(), c.player) << c.what;
        EXPECT_EQ(window.entry()->PN->text(), expected.players[c.player].name) << c.what;
    }
}

TEST(FrmBPEdit, MakingAPlayerInactiveTakesHisWagersOutOfTheTotal) {
    EditTest t(Club());
    // Read before the update, since the window works on the same pool in memory. The second set's
    // 2.50 is inactive and was not part of the total, so the difference is 3 and not 5.50.
    const double total = t.app.pool.ActiveWagerTotal;
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.OpDPlayer->setChecked(true);
    window.Img_Click(FrmBPEdit::Update);
    EXPECT_DOUBLE_EQ(t.app.pool.ActiveWagerTotal, total - 3);  // his three active sets of 1
    EXPECT_EQ(EditTest::lines(window.players()).first(), "(04)  (-) Anne");
}

TEST(FrmBPEdit, UpdateAndDeleteRefuseBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(FrmBPEdit&)> act;
        int command;
        QList<int> messages;
    };
    // The cases named No queue no answer: an unanswered question must count as a refusal. In all
    // cases a single message is expected and the file must keep its bytes.
    const QList<Case> cases = {
        {"update without a player", [](FrmBPEdit&) {}, FrmBPEdit::Update, {10040}},
        {"delete without a player", [](FrmBPEdit&) {}, FrmBPEdit::Delete, {10040}},
        {"random without a player", [](FrmBPEdit&) {}, FrmBPEdit::Random, {10040}},
        {"random without a set", [](FrmBPEdit& w) { w.LstEdit_Click(0); }, FrmBPEdit::Random, {10085}},
        {"an empty name", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             // Blanks alone count as an empty name, since the name is trimmed before it is
             // checked.
             w.entry()->PN->setText("   ");
         },
         FrmBPEdit::Update, {10083}},
        {"a wager that is no number", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             w.LstNumbers_Click(0);
             w.entry()->PW->setText("1.2.3");
             // A valid change to the player is added to the bad wager, so the case fails if the
             // player is written before the set has been checked.
             w.OpDPlayer->setChecked(true);
         },
         FrmBPEdit::Update, {10065}},
        {"a lone decimal mark", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             w.LstNumbers_Click(0);
             w.entry()->PW->setText(".");
         },
         FrmBPEdit::Update, {10065}},
        {"a number twice", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             w.LstNumbers_Click(0);
             // The boxes now read 01 01 03 04 05 06.
             w.entry()->N[1]->setText("01");
         },
         FrmBPEdit::Update, {10057}},
        {"the set itself found, No", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             w.LstNumbers_Click(0);
             // With this box ticked, Update looks for the same numbers in the pool. The set has
             // not been changed, so it finds itself and asks 10069.
             w.entry()->ChkExist->setChecked(true);
         },
         FrmBPEdit::Update, {10069}},
        {"a set's deletion, No", [](FrmBPEdit& w) {
             w.LstEdit_Click(0);
             w.LstNumbers_Click(0);
         },
         FrmBPEdit::Delete, {10087}},
        {"a player's deletion, No", [](FrmBPEdit& w) { w.LstEdit_Click(0); }, FrmBPEdit::Delete, {10073}},
    };
    for (const Case& c : cases) {
        EditTest t(Club());
        FrmBPEdit window(t.app);
        c.act(window);
        window.Img_Click(c.command);
        EXPECT_EQ(t.messages.numbers(), c.messages) << c.what;
        EXPECT_EQ(t.bytes(), t.before) << c.what;
        EXPECT_TRUE(t.standbyFiles().isEmpty()) << c.what;
    }
    // Run once more apart from the table to check that the question names the player.
    EditTest t(Club());
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.Img_Click(FrmBPEdit::Delete);
    EXPECT_TRUE(t.messages.last().text.startsWith("Are you sure you want to remove Anne from this pool ?"));
}

TEST(FrmBPEdit, UnchangedSetWithTheCheckTickedIsWrittenOnYes) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.LstNumbers_Click(2);
    window.entry()->ChkExist->setChecked(true);
    // Only the status differs, so the search still finds the set itself, and Yes must let the
    // write go on.
    window.OpDComb->setChecked(true);
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(FrmBPEdit::Update);
    BetPoolFixture expected = Club();
    expected.players[0].sets[2].status = 0;
    EXPECT_EQ(t.messages.numbers(), QList<int>({10069}));
    EXPECT_EQ(t.bytes(), expected.bytes());
}

TEST(FrmBPEdit, RandomFillsTheChosenSetsBoxesOnly) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.LstNumbers_Click(0);
    window.Img_Click(FrmBPEdit::Random);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    QStringList numbers;
    for (int i = 0; i < 6; ++i)
        numbers << window.entry()->N[i]->text();
    // The texts are padded to two digits, so sorting them as strings gives the order of the
    // numbers. Unpadded, \"10\" would come before \"9\".
    QStringList sorted = numbers;
    sorted.sort();
    EXPECT_EQ(numbers, sorted);
    // removeDuplicates changes the list and returns how many it took out, so it has to come after
    // the comparison with the sorted copy.
    EXPECT_EQ(numbers.removeDuplicates(), 0);
    EXPECT_EQ(t.bytes(), t.before);  // written only by Update
}

TEST(FrmBPEdit, DeletingASetMovesTheLaterSetsUp) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.LstNumbers_Click(1);
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(FrmBPEdit::Delete);
    BetPoolFixture expected = Club();
    // The third and fourth sets close the gap and are numbered 02 and 03 in the list; their
    // contents and statuses stay the same.
    expected.players[0].sets = {kSet1, kSet3, kSet4};
    EXPECT_EQ(t.bytes(), expected.bytes());
    EXPECT_EQ(t.messages.numbers(), QList<int>({10087}));
    EXPECT_EQ(window.selectedPlayer(), 1);
    EXPECT_EQ(EditTest::lines(window.sets()),
              QStringList({"01\t(+) \t01 02 03 04 05 06", "02\t(+) \t13 14 15 16 17 18", "03\t(+) \t19 20 21 22 23 24"}));
    EXPECT_TRUE(t.standbyFiles().isEmpty());
}

TEST(FrmBPEdit, DeletingPlayersRemovesTheirBlocks) {
    struct Case {
        const char* what;
        int player;
        int set;  // -1: the player himself
        std::function<void(BetPoolFixture&)> expect;
        QList<int> messages;
    };
    // The last case deletes a set, so it asks the set's question 10087 and not the player's 10073,
    // though the whole player goes with his only set.
    const QList<Case> cases = {
        {"a middle player", 1, -1, [](BetPoolFixture& f) { f.players.removeAt(1); }, {10073}},
        {"the last player of the file", 2, -1, [](BetPoolFixture& f) { f.players.removeAt(2); }, {10073}},
        {"a player's only set takes him along", 2, 0, [](BetPoolFixture& f) { f.players.removeAt(2); }, {10087}},
    };
    for (const Case& c : cases) {
        EditTest t(Club());
        FrmBPEdit window(t.app);
        window.LstEdit_Click(c.player);
        if (c.set >= 0)
            window.LstNumbers_Click(c.set);
        t.messages.answers.enqueue(MsgBox::YesPressed);
        window.Img_Click(FrmBPEdit::Delete);
        BetPoolFixture expected = Club();
        c.expect(expected);
        EXPECT_EQ(t.bytes(), expected.bytes()) << c.what;
        EXPECT_EQ(t.messages.numbers(), c.messages) << c.what;
        // Unlike the deletion of one set among several, this leaves no player chosen, since the
        // one chosen is gone.
        EXPECT_EQ(window.selectedPlayer(), 0) << c.what;
        EXPECT_EQ(window.players()->count(), 2) << c.what;
        EXPECT_TRUE(t.standbyFiles().isEmpty()) << c.what;
    }
}

TEST(FrmBPEdit, TheOnlyPlayerGoesWithTheFeeAndTheAdministrator) {
    BetPoolFixture fixture;
    fixture.fee = "12.50";
    fixture.administrator = "Zoe";
    fixture.player("Anne", {kSet1});
    EditTest t(fixture);
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(FrmBPEdit::Delete);
    BetPoolFixture expected = fixture;
    expected.players.clear();
    // With no player left, the fee goes back to zero and the administrator is blanked, as well as
    // the player's block being removed.
    expected.fee = "00.00";
    expected.administrator.clear();
    EXPECT_EQ(t.bytes(), expected.bytes());
    EXPECT_EQ(t.bytes().size(), 44);
    EXPECT_EQ(window.players()->count(), 0);
    // The file holds a blank name; the pool in memory shows this text in its place.
    EXPECT_EQ(t.app.pool.PoolAdministrator, "No Administrator");
    window.LstEdit_Click(0);  // nothing left to choose
    EXPECT_EQ(window.selectedPlayer(), 0);
}

// A write that fails leaves the pool as it was: message 10049, the standby copy put back and
// removed, the pool read again and the window still open on the same player.
TEST(FrmBPEdit, AFailedWriteLeavesThePoolWhole) {
    {
        // The last player's removal fails once the fee and the administrator are cleared and the
        // removal's work file is made, as the pool is replaced by it.
        BetPoolFixture fixture;
        fixture.fee = "12.50";
        fixture.administrator = "Zoe";
        fixture.player("Anne", {kSet1});
        EditTest t(fixture);
        // Installed after EditTest has written and loaded the pool, so the setup does not count
        // towards the failure below.
        t.app.services.fileSystem = &t.fileSystem;
        const QString pool = t.app.files.BetPoolFilePath;
        // Counts the renames onto the pool file. The first puts the cleared fee and administrator
        // in place, the second the removal.
        int intoPool = 0;
        t.fileSystem.beforeRename = [&](const QString&, const QString& to) {
            if (to == pool)
                ++intoPool;
            // Set anew at each rename, so the error hits the second one alone. Later renames
            // succeed, which leaves the way open for putting the standby copy back.
            t.fileSystem.renameError = to == pool && intoPool == 2 ? EIO : 0;
        };
        FrmBPEdit window(t.app);
        window.LstEdit_Click(0);
        t.messages.answers.enqueue(MsgBox::YesPressed);
        window.Img_Click(FrmBPEdit::Delete);
        // The question comes first, then the error.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10073, 10049}));
        EXPECT_TRUE(t.messages.last().text.startsWith("Quarvelline has encountered an unexpected error"));
        EXPECT_EQ(t.bytes(), t.before);
        EXPECT_TRUE(t.standbyFiles().isEmpty());
        // The count comes from the pool as it was read again, not from the half-finished removal.
        EXPECT_EQ(t.app.files.PlayerCount, 1);
        EXPECT_EQ(EditTest::lines(window.players()), QStringList({"(01)  (+) Anne"}));
    }
    {
        // An update whose write fails on a full disk.
        EditTest t(Club());
        t.app.services.fileSystem = &t.fileSystem;
        int poolWrites = 0;  // the first one fails, the restore's does not
        t.fileSystem.beforeOpen = [&](const QString& path, QIODevice::OpenMode mode) {
            // Only opens for writing below the pool folder count, which takes in a work file
            // beside the pool and leaves out reads.
            const bool poolWork = path.startsWith(t.app.folders.PoolFolder) && (mode & QIODevice::WriteOnly);
            if (poolWork)
                ++poolWrites;
            // Even a pool without players takes 44 bytes, so a budget of 30 is sure to cut the
            // first write short. Other opens get -1, which lifts the limit.
            t.fileSystem.writeBudget = poolWork && poolWrites == 1 ? 30 : -1;
        };
        FrmBPEdit window(t.app);
        window.LstEdit_Click(0);
        window.LstNumbers_Click(0);
        EditTest::typeSet(window, {"40", "41", "42", "43", "44", "45"}, "2");
        window.OpDPlayer->setChecked(true);
        window.Img_Click(FrmBPEdit::Update);
        // The pool's work file was cut short: the pool never changed, no copy had to be put back.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_TRUE(t.messages.last().text.endsWith("{61} Disk full (" + t.app.files.BetPoolFilePath + ")"));
        EXPECT_EQ(t.bytes(), t.before);
        EXPECT_TRUE(t.standbyFiles().isEmpty());
        EXPECT_EQ(window.selectedPlayer(), 1);
        EXPECT_EQ(window.selectedSet(), 0);
        // The inactive option ticked above has left no trace in the list.
        EXPECT_EQ(EditTest::lines(window.players()).first(), "(04)  (+) Anne");
    }
}

TEST(FrmBPEdit, ResetLeavesNothingChosen) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    window.LstEdit_Click(0);
    window.LstNumbers_Click(0);
    window.Img_Click(FrmBPEdit::Reset);
    EXPECT_EQ(window.selectedPlayer(), 0);
    EXPECT_EQ(window.selectedSet(), 0);
    EXPECT_EQ(window.sets()->count(), 0);
    EXPECT_EQ(window.players()->currentRow(), -1);
    EXPECT_FALSE(window.entry()->PN->isEnabled());
    // Anne and her first set are active, so these are the two options that were checked before the
    // reset. Qt keeps one button of an exclusive group checked, so clearing them takes more than
    // setChecked(false).
    EXPECT_FALSE(window.OpAComb->isChecked());
    EXPECT_FALSE(window.OpAPlayer->isChecked());
    EXPECT_TRUE(window.entry()->N[0]->text().isEmpty());
}

TEST(FrmBPEdit, TheArrowKeysChooseAsAClickDoes) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    // A widget has the keyboard focus only in an active window, so the window is shown and
    // activated before any key is sent.
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    window.players()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.selectedPlayer(), 0);  // the focus alone chooses nobody
    QTest::keyClick(window.players(), Qt::Key_Down);
    // Qt may make the first row current when an empty selection gets the focus, so the first Down
    // can land on row 0 or row 1. The test reads where it landed and checks the steps from there.
    const int first = window.selectedPlayer();
    ASSERT_GE(first, 1);
    EXPECT_EQ(window.players()->currentRow(), first - 1);
    QTest::keyClick(window.players(), Qt::Key_Down);
    EXPECT_EQ(window.selectedPlayer(), first + 1);
    // PlayerNames counts from 0, so the player numbered first + 1 is at index first.
    EXPECT_EQ(window.entry()->PN->text(), t.app.pool.PlayerNames[first]);

    // Back to Anne, whose four sets leave room for two steps down.
    window.LstEdit_Click(0);
    window.sets()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.selectedSet(), 0);
    QTest::keyClick(window.sets(), Qt::Key_Down);
    const int set = window.selectedSet();
    ASSERT_GE(set, 1);
    QTest::keyClick(window.sets(), Qt::Key_Down);
    EXPECT_EQ(window.selectedSet(), set + 1);
    // The second set has the wager 2.50; Anne's other sets have 1.
    EXPECT_EQ(window.entry()->PW->text(), set + 1 == 2 ? "2.5" : "1");
    EXPECT_TRUE(window.sets()->hasFocus());  // the arrows go on through the sets
    QTest::keyClick(window.sets(), Qt::Key_Return);
    EXPECT_TRUE(window.entry()->N[0]->hasFocus());
}

TEST(FrmBPEdit, EveryControlHasItsNameAndAnAccessibleName) {
    EditTest t(Club());
    FrmBPEdit window(t.app);
    // Looked up by object name, which counts the number boxes from 1. N_10 must exist even though
    // this pool uses six boxes.
    for (const char* name : {"LstEdit", "LstNumbers", "PN", "OpAPlayer", "OpDPlayer", "ChkFormat", "N_1", "N_10", "Pb",
                             "OpAComb", "OpDComb", "ChkExist", "PW", "Label8", "Img_0", "Img_3"}) {
        auto* control = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // A button's own text serves as its accessible name in Qt, so a button with text passes
        // without a separate one.
        const bool named = !control->accessibleName().isEmpty() ||
                           (qobject_cast<QAbstractButton*>(control) &&
                            !qobject_cast<QAbstractButton*>(control)->text().isEmpty());
        EXPECT_TRUE(named) << name;
    }
    EXPECT_EQ(window.OpAComb->accessibleName(), "Numbers status  : Active");
}

// The menu's Edit pool, with the program's own windows: the chooser, then the editor on the
// pool chosen.
TEST(BetPoolEditChain, EditPoolOpensTheEditorOnThePoolChosen) {
    EditTest t(Club());
    // EditTest has already loaded the pool. Path and pool are cleared so that the editor can get
    // its players only through the chooser.
    t.app.files.BetPoolFilePath.clear();
    ClearBetPool(t.app);
    UiWindowFactory factory;
    RegisterPoolWindows(factory);
    EXPECT_TRUE(factory.has("FrmBPEdit"));
    t.app.services.windows = &factory;
    CommandRegistry registry;
    RegisterPoolCommands(registry);
    CommandContext context(t.app);
    QStringList shown;
    ModalWindows modal;
    // Handlers are registered before the command runs, because a modal window holds up run until
    // it closes. Row 0 is Club.bpl, the one pool written to the folder.
    modal.on("FrmBPSelect", [](QWidget* window) {
        auto* chooser = static_cast<FrmBPSelect*>(window);
        chooser->chooseRow(0);
        chooser->Img_Click(FrmBPSelect::Load);
    });
    modal.on("FrmBPEdit", [&](QWidget* editor) {
        // The lines are copied out while the editor is still open, and checked after run has
        // returned.
        shown = EditTest::lines(static_cast<FrmBPEdit*>(editor)->players());
        editor->close();
    });
    registry.run("mnu1d1c", context);
    EXPECT_EQ(shown, QStringList({"(04)  (+) Anne", "(01)  (-) Bruno", "(01)  (+) Chloe"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A Keno pool's ten numbers and a long name stay whole in the lists: the lists widen to their
// longest lines, and nothing needs scrolling sideways.
TEST(FrmBPEdit, TheListsShowTheirLongestLinesWhole) {
    BetPoolFixture keno;
    keno.type = 1;
    keno.numbersPerSet = 10;
    keno.highestNumber = 80;
    // Two-digit numbers in all ten places and a long name make the widest lines for both lists.
    keno.player("Wilhelmina Montgomery", {{{71, 72, 73, 74, 75, 76, 77, 78, 79, 80}}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}});
    EditTest t(keno);
    FrmBPEdit window(t.app);
    window.show();
    window.LstEdit_Click(0);
    // Delivers the pending layout requests, so the widths measured below are those after the lists
    // were filled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QListWidget* list : {window.players(), window.sets()}) {
        ASSERT_GT(list->count(), 0);
        // The viewport leaves out the frame and any vertical scroll bar, so this compares the room
        // for text with the widest line.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << list->objectName().toStdString();
        // A list that grew past the window's edge would pass the check above and still be cut off.
        EXPECT_LE(list->geometry().right(), window.width()) << list->objectName().toStdString();
    }
}
