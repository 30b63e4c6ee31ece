// The draw-range options and the saved scenarios, on files made in the tests.
#include "core/folders.h"
#include "databases/draw_range.h"
#include "platform/message_boxes.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives each scenario test a program folder of its own under the test's path. ProgramFolder is set
// before MakeFolders, which gets the app and has to find the folder there. Draw records start at
// 10, so a LastRecord of 59 means 59 - 10 + 1 = 50 draws. Tests that need another lottery type or
// a longer database change these fields after construction.
struct ScenarioTest : TestApp {
    ScenarioTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.lottery.LotteryType = 2;
        app.lottery.LastRecord = 59;  // 50 draws
    }
    QString cs() const { return app.folders.ProgramFolder + "Scenario.cs"; }
    QString cd() const { return app.folders.ProgramFolder + "Scenario.cd"; }
};

// Reduces entries to their line numbers, in list order. These are 1-based positions in the whole
// file, so they show which lines were left out.
QList<int> linesOf(const QList<ScenarioEntry>& entries) {
    QList<int> lines;
    for (const auto& e : entries)
        lines << e.line;
    return lines;
}

}  // namespace

// 50 draws (records 10 to 59), the start box on draw 11 (record 20), the stop box on draw 31.
TEST(DrawRange, EveryOptionGivesItsRange) {
    // Options 4 and 6 both give 20 .. 59 here; they part once a saved range is applied to a longer
    // database, as the next test shows. Options 2 and 5 ignore the other box and end on one draw,
    // the start box's and the last one.
    struct Case {
        int option;
        RecordRange range;
    } cases[] = {
        {1, {10, 59}}, {2, {20, 20}}, {3, {20, 40}}, {4, {20, 59}}, {5, {59, 59}}, {6, {20, 59}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeDrawRange(c.option, 20, 40, 59), c.range) << c.option;
    // The options run from 1 to 6; the numbers just outside give no range rather than a default
    // one.
    EXPECT_FALSE(ComputeDrawRange(0, 20, 40, 59));
    EXPECT_FALSE(ComputeDrawRange(7, 20, 40, 59));
    // A database of one draw: every option gives 10 .. 10.
    for (int option = 1; option <= 6; ++option)
        EXPECT_EQ(ComputeDrawRange(option, 10, 10, 10), (RecordRange{10, 10})) << option;
    // The two options that yield a single draw are closed in Stats mode and open in NoStats mode.
    for (int option : {2, 5}) {
        EXPECT_FALSE(OptionAvailable(DateSetupMode::Stats, option));
        EXPECT_TRUE(OptionAvailable(DateSetupMode::NoStats, option));
    }
}

// Saved over draws 41 to 50 of a 50-draw database, applied once 5 more draws were added.
TEST(DrawRange, SavedScenariosFollowTheDatabaseByTheirOption) {
    // The saved range is 50 .. 59 and the last record is now 64. Options 1 and 4 keep their first
    // record and stretch to the new end, 2 and 3 stay as saved, and 5 moves to the last draw.
    // Option 6 keeps its length: 59 - 50 + 1 = 10 draws, so it starts at 64 - 10 + 1 = 55.
    struct Case {
        int option;
        RecordRange applied;
    } cases[] = {
        {1, {50, 64}}, {2, {50, 59}}, {3, {50, 59}}, {4, {50, 64}}, {5, {64, 64}}, {6, {55, 64}},
    };
    for (const auto& c : cases) {
        ScenarioFormat::Line line;
        line.option = c.option;
        line.first = 50;
        line.last = 59;
        EXPECT_EQ(ScenarioRange(line, 64), c.applied) << c.option;
    }
}

// Stats scenarios go to Scenario.cs as option, first, last and name. NoStats ones go to
// Scenario.cd with the lottery type in front. Records are padded to five digits and lines end in
// CR LF; comparing raw bytes catches a change in any of these.
TEST(Scenarios, AddWritesTheLineOfEachFileByteForByte) {
    ScenarioTest t;
    writeBytes(t.cs(), "4 00010 00059 All of it\r\n");
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::Stats, 6, {50, 59}, "  Last ten  "), AddOutcome::Added);
    EXPECT_EQ(readBytes(t.cs()), QByteArray("4 00010 00059 All of it\r\n6 00050 00059 Last ten\r\n"));

    // The type loaded at the moment of the add is the one written, so both new lines must begin
    // with 3.
    t.app.lottery.LotteryType = 3;
    writeBytes(t.cd(), "");
    // The tab and the line end vanish while the inner space stays, which gives "Draw three". A
    // line end kept in a name would split its scenario over two lines.
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::NoStats, 2, {12, 12}, "Draw\t three\n"), AddOutcome::Added);
    // Accented letters are stored as one byte each, C9 and E9, not as UTF-8 pairs.
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::NoStats, 5, {59, 59}, QString::fromUtf8("Été")), AddOutcome::Added);
    EXPECT_EQ(readBytes(t.cd()), QByteArray("3 2 00012 00012 Draw three\r\n3 5 00059 00059 \xC9t\xE9\r\n"));
    EXPECT_TRUE(t.messages.shown.isEmpty());

    // A last line without its end gets one before the new line.
    writeBytes(t.cs(), "1 00010 00059 Open");
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::Stats, 1, {10, 59}, "Next"), AddOutcome::Added);
    EXPECT_EQ(readBytes(t.cs()), QByteArray("1 00010 00059 Open\r\n1 00010 00059 Next\r\n"));
}

// Names must be unique in the whole file, whatever the type of the lottery that saved them. The
// comparison ignores case and the blanks around, so " KENO Range " meets "Keno range".
TEST(Scenarios, AddRefusesNamesAlreadySavedEmptyOrOutsideTheCodePage) {
    ScenarioTest t;
    const QByteArray cd = "1 3 00010 00020 Keno range\r\n";
    writeBytes(t.cd(), cd);
    // The name of a scenario of another lottery type, in another case.
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::NoStats, 3, {10, 20}, " KENO Range "), AddOutcome::AlreadySaved);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10081});
    EXPECT_FALSE(t.messages.last().beep);
    // A name of blanks and control characters counts as empty. This call and the next add one
    // message between them, 30563, and neither touches the file.
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::NoStats, 3, {10, 20}, " \t\r\n "), AddOutcome::EmptyName);
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::NoStats, 3, {10, 20}, QString::fromUtf8("Ω range")),
              AddOutcome::BadCharacters);
    EXPECT_EQ(t.messages.numbers(), (QList<int>{10081, 30563}));
    EXPECT_EQ(readBytes(t.cd()), cd);
}

// The write budget of 5 makes the save fail partway. The old content must still be there in full,
// with nothing of the new line, and the user is told with message 10096.
TEST(Scenarios, AFailedAddLeavesTheFileWhole) {
    ScenarioTest t;
    const QByteArray cs = "4 00010 00059 All of it\r\n";
    writeBytes(t.cs(), cs);
    t.fileSystem.writeBudget = 5;
    EXPECT_EQ(AddScenario(t.app, DateSetupMode::Stats, 1, {10, 59}, "More"), AddOutcome::Failed);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10096});
    EXPECT_EQ(readBytes(t.cs()), cs);
}

TEST(Scenarios, DeleteRemovesItsOwnLineByteForByte) {
    ScenarioTest t;
    writeBytes(t.cd(), "2 1 00010 00059 One\r\n1 3 00010 00020 Two\r\n2 6 00050 00059 Three\r\n");
    EXPECT_TRUE(DeleteScenario(t.app, DateSetupMode::NoStats, 3, "Three"));
    EXPECT_EQ(readBytes(t.cd()), QByteArray("2 1 00010 00059 One\r\n1 3 00010 00020 Two\r\n"));
    // The line no longer holds that name: nothing goes.
    EXPECT_FALSE(DeleteScenario(t.app, DateSetupMode::NoStats, 1, "Two"));
    EXPECT_FALSE(DeleteScenario(t.app, DateSetupMode::NoStats, 9, "Two"));
    EXPECT_EQ(t.messages.numbers(), (QList<int>{30564, 30564}));
    EXPECT_EQ(readBytes(t.cd()), QByteArray("2 1 00010 00059 One\r\n1 3 00010 00020 Two\r\n"));
    // Neither the delete nor the two refusals may leave a working copy in the standby folder.
    EXPECT_FALSE(QFile::exists(t.app.folders.StandbyFolder + "Scenario.cd"));

    // Taking out the sole line leaves no bytes at all, not a blank line, and the list is then
    // empty.
    writeBytes(t.cs(), "4 00010 00059 Only\r\n");
    EXPECT_TRUE(DeleteScenario(t.app, DateSetupMode::Stats, 1, "Only"));
    EXPECT_EQ(readBytes(t.cs()), QByteArray());
    EXPECT_TRUE(ListDialogScenarios(t.app, DateSetupMode::Stats).isEmpty());
}

// Here the failure comes at the rename, with the disk reported full. The delete returns false,
// shows 10096 and must also clear StbyFile from the standby folder.
TEST(Scenarios, AFailedDeleteShowsItAndLeavesTheFileWhole) {
    ScenarioTest t;
    const QByteArray cs = "4 00010 00059 One\r\n6 00050 00059 Two\r\n";
    writeBytes(t.cs(), cs);
    t.fileSystem.renameError = ENOSPC;
    EXPECT_FALSE(DeleteScenario(t.app, DateSetupMode::Stats, 1, "One"));
    t.fileSystem.renameError = 0;
    EXPECT_EQ(t.messages.numbers(), QList<int>{10096});
    EXPECT_EQ(readBytes(t.cs()), cs);
    EXPECT_FALSE(QFile::exists(t.app.folders.StandbyFolder + "StbyFile"));
}

// The dialog also lists ranges that the database can't hold, such as 50 .. 99 with a last record
// of 59, so they can still be seen and deleted. Lines of another lottery type are skipped but
// still counted, hence 1 and 3. An absent file is just an empty list, without a message.
TEST(Scenarios, TheDialogListsEveryLineOfItsModeAndLotteryType) {
    ScenarioTest t;
    writeBytes(t.cs(), "4 00010 00059 One\r\n6 00050 00099 Beyond\r\n");
    writeBytes(t.cd(), "2 1 00010 00059 Lotto\r\n1 3 00010 00020 Keno\r\n2 3 00060 00070 Later\r\n");
    EXPECT_EQ(linesOf(ListDialogScenarios(t.app, DateSetupMode::Stats)), (QList<int>{1, 2}));
    const auto checks = ListDialogScenarios(t.app, DateSetupMode::NoStats);
    EXPECT_EQ(linesOf(checks), (QList<int>{1, 3}));
    EXPECT_EQ(checks.at(1).name, "Later");
    QFile::remove(t.cs());
    EXPECT_TRUE(ListDialogScenarios(t.app, DateSetupMode::Stats).isEmpty());
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

TEST(Scenarios, CallersListLinesWithinTheDatabaseAndStopAtADamagedOne) {
    ScenarioTest t;
    writeBytes(t.cd(),
               "2 1 00010 00059 Lotto\r\n1 3 00010 00020 Keno\r\n2 3 00060 00070 Later\r\n2 4 00011 00059 Fine\r\n"
               "2 4 000x1 00059 Bad\r\n2 4 00011 00059 After\r\n");
    const auto entries = ListCallerScenarios(t.app, DateSetupMode::NoStats);
    EXPECT_EQ(linesOf(entries), (QList<int>{1, 4}));
    EXPECT_EQ(t.messages.numbers(), QList<int>{10104});

    t.messages.shown.clear();
    // For callers an absent file is reported with 10104, where the dialog stays silent.
    QFile::remove(t.cs());
    EXPECT_TRUE(ListCallerScenarios(t.app, DateSetupMode::Stats).isEmpty());
    EXPECT_EQ(t.messages.numbers(), QList<int>{10104});
}

TEST(Scenarios, ApplyReadsItsOwnLineAndRefusesWhatDoesNotFit) {
    ScenarioTest t;
    t.app.lottery.LastRecord = 64;  // 5 draws more since the scenarios were saved
    QByteArray cs;
    // The filler lines push the lines under test past 1200, so a limit on the number of lines read
    // would show up here.
    for (int i = 1; i <= 1200; ++i)
        cs += "3 00010 00012 Filler " + QByteArray::number(i) + "\r\n";
    cs += "6 00050 00059 Last ten\r\n"           // 1201
          "3 00050 00059 Fixed\r\n"              // 1202
          "7 00050 00059 Bad option\r\n"         // 1203
          "3 00009 00059 Before the draws\r\n"   // 1204
          "3 00059 00050 Backwards\r\n"          // 1205
          "3 00050 00065 Past the end\r\n"       // 1206
          "3 00050\r\n";                         // 1207
    writeBytes(t.cs(), cs);
    EXPECT_EQ(ApplyScenario(t.app, DateSetupMode::Stats, 1201, "Last ten"), (RecordRange{55, 64}));
    EXPECT_EQ(ApplyScenario(t.app, DateSetupMode::Stats, 1202, "Fixed"), (RecordRange{50, 59}));
    EXPECT_TRUE(t.messages.shown.isEmpty());

    // In turn: an option above 6, a first record below 10, a first after the last, a last above
    // 64, a line cut short, a line past the end of the file, and a sound line asked for under
    // another name.
    struct Refused {
        int line;
        QString name;
    } refused[] = {{1203, "Bad option"}, {1204, "Before the draws"}, {1205, "Backwards"}, {1206, "Past the end"},
                   {1207, ""},           {1208, "Missing"},          {1202, "Not its name"}};
    for (const auto& r : refused) {
        t.messages.shown.clear();
        EXPECT_FALSE(ApplyScenario(t.app, DateSetupMode::Stats, r.line, r.name)) << r.line;
        // Stops the test if no message came, since the next check reads the last one. The text
        // must end with the name that was asked for, even when the line holds another.
        ASSERT_EQ(t.messages.numbers(), QList<int>{10105}) << r.line;
        EXPECT_TRUE(t.messages.last().text.endsWith("Selected file  :  " + r.name));
    }

    // Scenario.cd: a lottery type of 1 to 3, and the loaded one.
    writeBytes(t.cd(), "2 6 00050 00059 Lotto\r\n4 6 00050 00059 Odd type\r\n1 6 00050 00059 Keno\r\n");
    EXPECT_EQ(ApplyScenario(t.app, DateSetupMode::NoStats, 1, "Lotto"), (RecordRange{55, 64}));
    EXPECT_FALSE(ApplyScenario(t.app, DateSetupMode::NoStats, 2, "Odd type"));
    EXPECT_FALSE(ApplyScenario(t.app, DateSetupMode::NoStats, 3, "Keno"));
}

// Control characters are dropped without a blank in their place, so a tab between two letters
// joins them. What remains is cut to 50 characters, and a name with nothing else in it comes out
// empty.
TEST(Scenarios, NamesLoseControlCharactersAndBlanksAround) {
    EXPECT_EQ(CleanScenarioName("  a\tb\r\nc  "), "abc");
    EXPECT_EQ(CleanScenarioName(QString(60, 'x')).size(), 50);
    EXPECT_TRUE(CleanScenarioName(" \x01 ").isEmpty());
}
