/*
 * Runs menu commands through the command registry and checks which messages appear and which
 * windows open, in order. Each test sets the application state or writes a real database, scripts
 * the answers of the windows by name, then calls run() with a menu item. A command passes its
 * guards (database loaded, enough draws, enough disk space) before its windows, and a window
 * without a script ends the chain. State and recorded calls belong to one MenuTest, so most cases
 * build a fresh one.
 */
#include "checks/check_windows.h"
#include "core/command_context.h"
#include "core/help.h"
#include "core/loaded_lottery.h"
#include "core/main_commands.h"
#include "core/menu_tree.h"
#include "core/settings.h"
#include "core/texts.h"
#include "databases/database_windows.h"
#include "platform/registry_store.h"
#include "support/lottery_fixture.h"
#include "program/program_commands.h"
#include "wheels/wheel_windows.h"
#include "picks/pick_windows.h"
#include "statistics/statistics_windows.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A test application whose windows are scripted and whose toolbar resets and beeps are counted.
struct MenuTest : TestApp {
    // The TestApp base is complete before the members are built, so the context can be given app
    // here. Both folders are created on the disk because the tests write databases into one and
    // look for standby copies in the other.
    MenuTest() : registry(ProgramCommands()), context(app, hooks()) {
        app.folders.ProgramFolder = path("Quarvelline/");
        app.folders.DatabaseFolder = path("Quarvelline/Database/");
        app.folders.StandbyFolder = path("Quarvelline/Standby/");
        QDir().mkpath(app.folders.DatabaseFolder);
        QDir().mkpath(app.folders.StandbyFolder);
    }
    // The hooks capture this and count in the members of this object, so it must stay in place for
    // as long as the context can call them.
    CommandHooks hooks() {
        CommandHooks h;
        h.resetToolbarLook = [this] { ++resets; };
        h.beep = [this] { ++beeps; };
        return h;
    }
    // Marks a database as loaded with the given last record number.
    void loaded(int lastRecord, int type = 2) {
        // This sets fields in memory and writes no file, so it suits guards that look at the state
        // alone. The first 9 records are not draws: loaded(9) means no draws, loaded(18) nine and
        // loaded(19) ten. Tests that measure or reread the file need writeDatabase instead.
        app.lottery.DatabasePath = path("Quarvelline/Database/Cdon649a.db");
        app.lottery.LastRecord = lastRecord;
        app.lottery.LotteryType = type;
        app.lottery.BallsDrawn = 6;
        app.lottery.HighestNumber = 49;
    }
    // A real database file of `draws` draws, loaded.
    QString writeDatabase(int draws) {
        // The draws are a week apart and share the same numbers, since the guards depend on how
        // many there are and not on what was drawn. LastRecord and the file size are set to agree
        // with the file just written, as a guard may compare the size with the free space.
        LotteryFixture fixture;
        for (int i = 0; i < draws; ++i)
            fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {1, 2, 3, 4, 5, 6}, {7});
        const QString file = fixture.write(path("Quarvelline/Database/Cdon649a.db"));
        app.lottery.DatabasePath = file;
        app.lottery.LastRecord = 9 + draws;
        app.lottery.DatabaseFileSize = QFileInfo(file).size();
        return file;
    }

    // Runs the command of a menu item as the main window does.
    bool run(const QString& item) { return registry.run(item, context); }

    int resets = 0;
    int beeps = 0;
    CommandRegistry registry;
    CommandContext context;
};

struct GuardCase {
    const char* item;
    int message;           // the message of the guard
    const char* further;   // a window that would follow a passed guard (never opened here)
};

}  // namespace

TEST(MenuTree, ModuleMenusAreTheSixPopUpMenus) {
    QStringList modules;
    // Wrapped in QLatin1String, parent and name are compared by their text. The order matters too:
    // the tree must list the six menus from a to f, because the collected names are compared as a
    // list.
    for (const MenuEntry& entry : MainMenuTree())
        if (QLatin1String(entry.parent) == QLatin1String("mnu1"))
            modules << entry.name;
    EXPECT_EQ(modules, QStringList({"mnu1a", "mnu1b", "mnu1c", "mnu1d", "mnu1e", "mnu1f"}));
    EXPECT_TRUE(IsSubmenu("mnu1b1"));
    EXPECT_FALSE(IsSubmenu("mnu1b1a"));
    EXPECT_TRUE(IsModuleMenuItem("mnu1f2b"));
    EXPECT_FALSE(IsModuleMenuItem("mnu1"));
    EXPECT_FALSE(IsModuleMenuItem("mnu2a"));
}

// Within each menu no two items share their keyboard letter, in either language.
TEST(MenuTree, AccessKeysDifferWithinEachMenu) {
    // Text numbers of the second language lie 5000 above those of the first. The map of letters is
    // created anew for each language, so a letter used in one does not clash with the same letter
    // in the other.
    for (int offset : {0, 5000}) {
        QHash<QString, QHash<QChar, QString>> letters;  // menu -> letter -> item
        for (const MenuEntry& entry : MainMenuTree()) {
            const QString caption = StringTable::instance().text(entry.text + offset);
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            // This has to be an assertion that stops the test: with no '&' the position is -1, and
            // the next line would take the first letter of the caption as its key.
            ASSERT_GE(mark, 0) << entry.name << " " << offset;
            const QChar letter = caption.at(mark + 1).toLower();
            // A letter not yet taken gives an empty string. The item is entered after this check,
            // so it is compared with earlier items of its menu and not with itself. Lower case
            // makes "&S" and "&s" count as the same key.
            const QString other = letters[entry.parent].value(letter);
            EXPECT_TRUE(other.isEmpty()) << entry.name << " and " << other.toStdString() << " share '"
                                         << QString(letter).toStdString() << "' (offset " << offset << ")";
            letters[entry.parent].insert(letter, entry.name);
        }
    }
}

// Without a database every guarded command shows its message and the selection window, and
// stops when that window loads nothing.
TEST(MenuCommands, NoDatabaseShowsMessageAndSelectionWindowThenStops) {
    const GuardCase cases[] = {
        {"mnu1a1", 10018, "FrmSngCheck"},  {"mnu1a2", 10018, "FrmSelPik"},    {"mnu1a3", 10018, "FrmPoolCheck"},
        {"mnu1a4", 10018, "FrmGSelect"},   {"mnu1b1a", 10018, "FrmAddEntry"}, {"mnu1b1b", 10018, "FrmEditEntry"},
        {"mnu1b2", 10018, "FrmEditData1"}, {"mnu1c1a", 10018, "FrmWSelect"},  {"mnu1c2a", 10018, "FrmBSampling"},
        {"mnu1c2b", 10150, "FrmBRPick"},   {"mnu1c2c", 10150, "FrmBFPick"},   {"mnu1e1a", 10018, "FrmSelStats"},
        {"mnu1e3", 10018, "FrmSelStats"},
    };
    for (const auto& c : cases) {
        // The new application has no database, and FrmLoad has no script, so it closes without
        // loading one. The command must then stop with that single window opened. Two of the pick
        // commands show 10150 in place of 10018 but go the same way.
        MenuTest t;
        ASSERT_TRUE(t.run(c.item));
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.item;
        EXPECT_EQ(t.windows.opened, QStringList({"FrmLoad"})) << c.item;
        EXPECT_GE(t.resets, 1) << c.item;
    }
}

// A database loaded in the selection window by the guard passes the tests that follow (draws,
// ten draws, free space, something to edit) exactly as one loaded before the command.
TEST(MenuCommands, ADatabaseLoadedByTheGuardPassesTheRemainingGuards) {
    struct Case {
        const char* item;
        int draws;         // of the database the selection window loads
        qint64 free;       // bytes free on the disk
        QList<int> messages;
        QStringList opened;
    };
    // 2 to the power of 40 bytes, far more than these small databases need, so the space guard
    // cannot be what stops a row that uses it.
    const qint64 plenty = qint64(1) << 40;
    // The rows stop at different guards. With 9 draws, mnu1e3 shows 10038 and opens the draw
    // entry, while mnu1c1a shows 10038 and opens nothing more. With 100 bytes free the editors
    // show 10039 after the selection window. Where all guards pass, the target window opens.
    const Case cases[] = {
        {"mnu1e1a", 0, plenty, {10018, 10038}, {"FrmLoad", "FrmAddEntry"}},
        {"mnu1e1a", 10, plenty, {10018}, {"FrmLoad", "FrmSelStats", "FrmStats1"}},
        {"mnu1e3", 9, plenty, {10018, 10038}, {"FrmLoad", "FrmAddEntry"}},
        {"mnu1c1a", 9, plenty, {10018, 10038}, {"FrmLoad"}},
        {"mnu1a3", 0, plenty, {10018, 10080}, {"FrmLoad", "FrmAddEntry"}},
        {"mnu1b1a", 0, plenty, {10018}, {"FrmLoad", "FrmAddEntry"}},
        {"mnu1b1a", 10, 100, {10018, 10039}, {"FrmLoad"}},
        {"mnu1b1b", 0, plenty, {10018, 10050}, {"FrmLoad"}},
        {"mnu1b1b", 10, 100, {10018, 10039}, {"FrmLoad"}},
        {"mnu1b1b", 10, plenty, {10018}, {"FrmLoad", "FrmEditEntry"}},
        {"mnu1b2", 10, 100, {10018, 10039}, {"FrmLoad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.draws) + " draws, " + std::to_string(c.free) +
                     " bytes free");
        MenuTest t;
        t.disk.free = c.free;
        // The database comes into being while the selection window is open, so the guards that
        // follow must look at the new state and not at values taken when the command began.
        t.windows.choose("FrmLoad", [&t, &c](AppState&) { t.writeDatabase(c.draws); });
        // The false means that the window was not cancelled, so the chain goes on. With ten draws
        // mnu1e1a therefore reaches FrmStats1, which has no script and ends it.
        t.windows.answer(Windows::FrmSelStats, [](AppState&, NoArgument) { return SampleChoice{{}, false}; });
        t.run(c.item);
        EXPECT_EQ(t.messages.numbers(), c.messages);
        EXPECT_EQ(t.windows.opened, c.opened);
    }

    // The lottery-information editor opens with its standby copy, which goes once it closes.
    MenuTest t;
    QStringList standbyWhileOpen;
    t.windows.choose("FrmLoad", [&t](AppState&) { t.writeDatabase(10); });
    // The folder is listed inside the script because the copy exists just while the window is
    // open; after run() returns it is gone, which the last check confirms.
    t.windows.scripts.insert("FrmEditData1", [&](AppState& app) {
        standbyWhileOpen = QDir(app.folders.StandbyFolder).entryList(QDir::Files);
    });
    t.run("mnu1b2");
    EXPECT_EQ(t.messages.numbers(), QList<int>{10018});
    EXPECT_EQ(standbyWhileOpen, QStringList{"Cdon649a.db"});
    EXPECT_TRUE(QDir(t.app.folders.StandbyFolder).entryList(QDir::Files).isEmpty());
}

// After a chain the header is read again only while the database's file is there; a file that
// has vanished leaves no database loaded, with no message (or with the one of the error met).
TEST(MenuCommands, AVanishedDatabaseIsUnloadedAfterTheChain) {
    struct Case {
        const char* item;
        QList<int> messages;
    };
    for (const Case& c : {Case{"mnu1b1a", {}}, Case{"mnu1b2", {10025}}}) {
        SCOPED_TRACE(c.item);
        MenuTest t;
        const QString file = t.writeDatabase(10);
        LoadLottery(t.app, file);
        // The file goes after LoadLottery has filled the state, so the command starts with a
        // database that memory still names and the disk no longer has.
        QFile::remove(file);
        t.run(c.item);
        EXPECT_EQ(t.messages.numbers(), c.messages);
        EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    }
    // A file that is still there is read again: the chain's changes show.
    MenuTest t;
    const QString file = t.writeDatabase(10);
    LoadLottery(t.app, file);
    t.windows.scripts.insert("FrmAddEntry", [&](AppState&) { t.writeDatabase(12); });
    t.run("mnu1b1a");
    EXPECT_EQ(t.app.lottery.LastRecord, 21);
}

// The answers to the two questions are plain numbers: digits with one decimal mark at most.
TEST(MenuCommands, QuestionAnswersAreReadAsPlainNumbersOnly) {
    struct Case {
        const char* answer;
        bool taken;
    };
    // The setting below is a comma, yet "5." is taken as well, so both marks count. Signs,
    // exponents, hexadecimal, currency signs and a second mark are refused, and so is a five
    // written in non-Latin digits. "4,6" is taken although it is not whole, because the number is
    // rounded afterwards.
    const Case cases[] = {
        {" 5 ", true}, {"5.", true}, {"4,6", true}, {"+5", false}, {"-5", false},  {"5e0", false},
        {"0x5", false}, {"$5", false}, {"5 $", false}, {"5.0.0", false}, {"٥", false}, {"5,5.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        MenuTest t;
        t.app.settings.DecimalSeparator = ",";
        // Type 1 with different limits makes the command ask how many numbers to play; with equal
        // limits it would not ask. The 20 stands for eleven draws, enough to pass the guard for an
        // empty database.
        t.loaded(20, 1);
        t.app.lottery.MinPlay = 2;
        t.app.lottery.MaxPlay = 10;
        t.messages.inputAnswers << c.answer;  // then a blank answer cancels
        t.run("mnu1a1");
        EXPECT_EQ(t.windows.opened.contains("FrmSngCheck"), c.taken);
        // A refused answer beeps once and the question comes back. The scripted answers are then
        // used up, and the blank answer that follows ends the command without another beep.
        EXPECT_EQ(t.beeps, c.taken ? 0 : 1);
    }
}

TEST(MenuCommands, DatabaseWithoutDrawsOpensDrawEntryAndStops) {
    const GuardCase cases[] = {
        {"mnu1a1", 10080, "FrmSngCheck"}, {"mnu1a2", 10080, "FrmSelPik"},   {"mnu1a3", 10080, "FrmPoolCheck"},
        {"mnu1a4", 10080, "FrmGSelect"},  {"mnu1e1a", 10038, "FrmSelStats"}, {"mnu1e1b", 10038, "FrmSelStats"},
        {"mnu1e2a", 10038, "FrmSelStats"}, {"mnu1e2b", 10038, "FrmSelStats"}, {"mnu1e2c", 10038, "FrmSelStats"},
        {"mnu1e3", 10038, "FrmSelStats"},
    };
    for (const auto& c : cases) {
        MenuTest t;
        t.loaded(9);
        t.run(c.item);
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.item;
        EXPECT_EQ(t.windows.opened, QStringList({"FrmAddEntry"})) << c.item;
    }
}

// Fewer than ten draws: the analysis picks stop with 10038, the skipping-habit table also
// opens the draw entry; the other statistics need only one draw.
TEST(MenuCommands, TenDrawsGuard) {
    struct Case {
        const char* item;
        QList<int> messages;
        QStringList windows;
    };
    // LastRecord 18 gives 18 - 9 = 9 draws, one too few. The second part of the test uses 19,
    // exactly ten, and must pass without a message, which fixes the limit at ten and not eleven.
    const Case cases[] = {
        {"mnu1c1a", {10038}, {}},
        {"mnu1c2a", {10038}, {}},
        {"mnu1e3", {10038}, {"FrmAddEntry"}},
        {"mnu1e1a", {}, {"FrmSelStats"}},
    };
    for (const auto& c : cases) {
        MenuTest t;
        t.loaded(18);
        t.run(c.item);
        EXPECT_EQ(t.messages.numbers(), c.messages) << c.item;
        EXPECT_EQ(t.windows.opened, c.windows) << c.item;
    }
    MenuTest t;
    t.loaded(19);
    t.run("mnu1e3");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmSelStats"}));
}

namespace {
// The numbers of a ticket that the tickets check was handed.
int TicketNumbersHanded(const MenuTest& t) {
    // The windows record their arguments in the order they open, so the last one belongs to the
    // window opened last. The cast throws if that window was handed another type, and at least one
    // window must have opened.
    return std::any_cast<TicketNumbers>(t.windows.arguments.last()).NumbersToPlay;
}
}  // namespace

TEST(MenuCommands, KenoTicketsAskHowManyNumbersUntilTheAnswerFits) {
    MenuTest t;
    t.loaded(20, 1);
    t.app.lottery.MinPlay = 2;
    t.app.lottery.MaxPlay = 10;
    // 11 is above the limit, 1 is below it and "abc" is no number, so each beeps and brings the
    // question back; 5 ends the loop. That makes four questions and three beeps. The beeps come
    // from the hook, which is why the boxes themselves have none.
    t.messages.inputAnswers << "11" << "1" << "abc" << "5";
    t.run("mnu1a1");
    ASSERT_EQ(t.messages.shown.size(), 4);
    for (const auto& box : t.messages.shown) {
        EXPECT_EQ(box.number, 10134);
        EXPECT_TRUE(box.input);
        EXPECT_EQ(box.defaultAnswer, "10");
        EXPECT_FALSE(box.beep);
        EXPECT_TRUE(box.text.endsWith("between 2 and 10")) << box.text.toStdString();
    }
    EXPECT_EQ(t.beeps, 3);
    EXPECT_EQ(TicketNumbersHanded(t), 5);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmSngCheck"}));
}

TEST(MenuCommands, KenoQuestionCancelledByBlankAnswer) {
    MenuTest t;
    t.loaded(20, 1);
    t.app.lottery.MinPlay = 2;
    t.app.lottery.MaxPlay = 10;
    t.messages.inputAnswers << "   ";
    t.run("mnu1a1");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10134}));
    EXPECT_TRUE(t.windows.opened.isEmpty());
    EXPECT_TRUE(t.windows.arguments.isEmpty());
    // The toolbar must be reset on this path too, although no window was opened. An early return
    // that skipped the reset would fail here.
    EXPECT_GE(t.resets, 1);
}

TEST(MenuCommands, TicketNumbersWithoutQuestion) {
    struct Case {
        int type, minPlay, maxPlay, expected;
    };
    // Keno with fixed play takes MaxPlay; Lotto and Powerball take the balls drawn; a half
    // typed by the user goes to the even neighbour.
    for (const Case& c : {Case{1, 6, 6, 6}, Case{2, 0, 0, 6}, Case{3, 0, 0, 6}}) {
        MenuTest t;
        t.loaded(20, c.type);
        t.app.lottery.MinPlay = c.minPlay;
        t.app.lottery.MaxPlay = c.maxPlay;
        t.run("mnu1a1");
        EXPECT_TRUE(t.messages.shown.isEmpty());
        EXPECT_EQ(TicketNumbersHanded(t), c.expected);
        EXPECT_EQ(t.windows.opened, QStringList({"FrmSngCheck"}));
    }
    // 4.5 is the answer that tells the rules apart: rounding halves up would give 5, not 4. 5.5
    // gives 6 under both rules and shows that halves are not simply cut off.
    for (const auto& [answer, expected] : {std::pair{"4.5", 4}, std::pair{"5.5", 6}}) {
        MenuTest t;
        t.loaded(20, 1);
        t.app.lottery.MinPlay = 2;
        t.app.lottery.MaxPlay = 10;
        t.messages.inputAnswers << answer;
        t.run("mnu1a1");
        EXPECT_EQ(TicketNumbersHanded(t), expected) << answer;
    }
}

TEST(MenuCommands, RandomWheelPickAsksTheHighestNumber) {
    MenuTest t;
    t.windows.choose("FrmWSelect", [](AppState& app) { app.files.NumbersWheeled = 12; });
    // The wheel has 12 numbers, so the highest number must lie from 12 to 99. 5 is too low and 100
    // too high, each followed by message 10129 and the question again, and 40 is taken. Without a
    // database the question offers 49.
    t.messages.inputAnswers << "5" << "100" << "40";
    t.run("mnu1c1b");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10128, 10129, 10128, 10129, 10128}));
    EXPECT_EQ(t.messages.shown.first().defaultAnswer, "49");
    EXPECT_TRUE(t.messages.shown.at(1).text.contains("from 12 to 99"));
    EXPECT_EQ(t.windows.opened, QStringList({"FrmWSelect", "FrmWRPick"}));
    const auto picked = std::any_cast<WheelPickNumbers>(t.windows.arguments.last());
    EXPECT_EQ(picked.PickHighestNumber, 40);
    EXPECT_EQ(picked.NumbersToPlay, 12);

    // With a database loaded its own highest number is offered. It is changed to 45 here because
    // loaded() sets 49, which could not be told from the default used without a database.
    MenuTest loaded;
    loaded.loaded(20);
    loaded.app.lottery.HighestNumber = 45;
    loaded.windows.choose("FrmWSelect", [](AppState& app) { app.files.NumbersWheeled = 10; });
    loaded.run("mnu1c1b");  // the question is cancelled
    EXPECT_EQ(loaded.messages.shown.first().defaultAnswer, "45");
    EXPECT_EQ(loaded.windows.opened, QStringList({"FrmWSelect"}));
}

TEST(MenuCommands, AnalysisWheelPickRefusesWheelsOfMoreThanThirtyNumbers) {
    MenuTest t;
    t.loaded(30);
    int choices = 0;
    // The flag returned says whether the window was cancelled: false for the first call, true for
    // the second. The refused wheel must bring the chooser back, and closing it then ends the
    // command, so two choosers open and one message appears. Without the second answer being a
    // cancel, the loop would not end.
    t.windows.answer(Windows::FrmWSelect, [&choices](AppState& app, const NoArgument&) {
        // A wheel of 31 numbers first, then the user closes the chooser.
        ++choices;
        app.files.WheelFilePath = "/data/Wheel/Big.wl6";
        app.files.NumbersWheeled = 31;
        return WindowChoice{choices > 1};
    });
    t.run("mnu1c1a");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10152}));
    EXPECT_TRUE(t.messages.last().text.startsWith("Big.wl6 contains more than 30"));
    EXPECT_EQ(t.windows.opened, QStringList({"FrmWSelect", "FrmWSelect"}));
}

TEST(MenuCommands, AnalysisWheelPickChainRunsToThePickWindow) {
    MenuTest t;
    t.loaded(30);
    t.app.lottery.HighestNumber = 45;
    t.windows.choose("FrmWSelect", [](AppState& app) { app.files.NumbersWheeled = 10; });
    // A window chosen without a function goes on and changes nothing. FrmWDPick, the last of the
    // chain, has no script because nothing has to follow it.
    t.windows.choose("FrmWSampling");
    t.windows.choose("FrmWDisplay");
    t.run("mnu1c1a");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmWSelect", "FrmWSampling", "FrmWDisplay", "FrmWDPick"}));
    // Position 1 is the argument of the second window, FrmWSampling. It combines two sources: the
    // 10 numbers of the wheel from the chooser and the highest number, 45, from the loaded
    // database.
    const auto numbers = std::any_cast<WheelPickNumbers>(t.windows.arguments.at(1));
    EXPECT_EQ(numbers.NumbersToPlay, 10);
    EXPECT_EQ(numbers.PickHighestNumber, 45);
}

TEST(MenuCommands, ChainStopsAtAWindowClosedWithoutChoice) {
    MenuTest t;
    t.loaded(30);
    // The true marks the choice as cancelled. The ten-draw guard has passed by then, so the
    // command ends because of this answer and not because of a guard.
    t.windows.answer(Windows::FrmSelStats, [](AppState&, NoArgument) { return SampleChoice{{}, true}; });
    t.run("mnu1e2c");
    EXPECT_EQ(t.windows.opened, QStringList({"FrmSelStats"}));
    // A window not built yet stops the chain as well.
    MenuTest missing;
    missing.loaded(30);
    missing.run("mnu1e2c");
    EXPECT_EQ(missing.windows.opened, QStringList({"FrmSelStats"}));
}

TEST(MenuCommands, GamesCheckWindowDependsOnTheNumberOfGames) {
    // The limit is tested on both sides: 100 games still use the short window and 101 the long
    // one. The capture is written games = games because a structured binding cannot be captured by
    // its plain name before C++20.
    for (const auto& [games, window] : {std::pair{100, "FrmGChkShort"}, std::pair{101, "FrmGChkLong"}}) {
        MenuTest t;
        t.loaded(30);
        t.windows.choose("FrmGSelect", [games = games](AppState& app) { app.files.GameCount = games; });
        t.run("mnu1a4");
        EXPECT_EQ(t.windows.opened, QStringList({"FrmGSelect", window}));
        EXPECT_EQ(std::any_cast<GameChooserUse>(t.windows.arguments.first()), GameChooserUse::Check);
    }
}

// The empty pool is noticed after the chooser closes, so the chooser opens once and the editor
// does not. The message gives the file name without its folder.
TEST(MenuCommands, BetPoolWithoutPlayersStopsTheEditors) {
    for (const char* item : {"mnu1d1b", "mnu1d1c", "mnu1d1d"}) {
        MenuTest t;
        t.windows.choose("FrmBPSelect", [](AppState& app) {
            app.files.BetPoolFilePath = "/data/Pool/Friends.bpl";
            app.files.PlayerCount = 0;
        });
        t.run(item);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10013})) << item;
        EXPECT_TRUE(t.messages.last().text.startsWith("Friends.bpl does not contain any player !"));
        EXPECT_EQ(t.windows.opened, QStringList({"FrmBPSelect"})) << item;
    }
    MenuTest t;  // Add new player goes on
    const QString pool = t.path("Friends.bpl");
    QFile file(pool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(22, ' '));
    file.close();
    t.windows.choose("FrmBPSelect", [pool](AppState& app) { app.files.BetPoolFilePath = pool; });
    t.run("mnu1d1a");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmBPSelect", "FrmBPAdd"}));
}

TEST(MenuCommands, WheelPoolWithoutPlayersOpensTheChooserAgain) {
    MenuTest t;
    int choices = 0;
    t.windows.choose("FrmWPSelect", [&choices](AppState& app) {
        // The counter goes up before the comparison, so the first choice has no players and the
        // second has 3. Unlike the bet pool editors, which stop at an empty pool, this command
        // shows 10165 and asks for another pool, then goes on to its editor.
        app.files.PlayerCount = ++choices == 1 ? 0 : 3;
        app.files.WheelPoolFilePath = "/nonexistent/Club.wpl";
    });
    t.run("mnu1d2b");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10165}));
    EXPECT_EQ(t.windows.opened, QStringList({"FrmWPSelect", "FrmWPSelect", "FrmWPEdit"}));
}

TEST(MenuCommands, NotEnoughSpaceForTwiceTheFileStopsBeforeTheEditor) {
    MenuTest t;
    const QString file = t.writeDatabase(3);
    const qint64 length = QFileInfo(file).size();
    // The editors need twice the length of the file. One byte less is refused and exactly twice is
    // accepted further down, so the comparison must let equality pass.
    t.disk.free = 2 * length - 1;
    for (const char* item : {"mnu1b1a", "mnu1b1b"}) {
        // Both commands run on the same MenuTest, so what the first one recorded has to be
        // cleared, or the second would be compared with messages and windows of both.
        t.messages.shown.clear();
        t.windows.opened.clear();
        t.run(item);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10039})) << item;
        EXPECT_TRUE(t.messages.last().text.contains("Cdon649a.db")) << item;
        EXPECT_TRUE(t.windows.opened.isEmpty()) << item;
    }
    t.disk.free = 2 * length;
    t.messages.shown.clear();
    t.run("mnu1b1a");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmAddEntry"}));
}

TEST(MenuCommands, AddedDrawsAreReadBackFromTheFile) {
    MenuTest t;
    const QString file = t.writeDatabase(1);
    // The script changes the file and leaves the state alone, so LastRecord still says one draw
    // when the window closes. The 12 checked below (9 + 3 draws) and the lottery name can then
    // only come from reading the file again.
    t.windows.scripts.insert("FrmAddEntry", [](AppState& app) {
        // The draw entry window writes two more draws.
        LotteryFixture fixture;
        for (int i = 0; i < 3; ++i)
            fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {1, 2, 3, 4, 5, 6}, {7});
        fixture.write(app.lottery.DatabasePath);
    });
    t.run("mnu1b1a");
    EXPECT_EQ(t.app.lottery.LastRecord, 12);
    EXPECT_EQ(t.app.lottery.LotteryName, "Lotto 6/49");
}

// Unlike the statistics commands, which open the draw entry when there are no draws, the draw
// editor shows its message and stops.
TEST(MenuCommands, EditDrawsOfADatabaseWithoutDraws) {
    MenuTest t;
    t.writeDatabase(0);
    t.run("mnu1b1b");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10050}));
    EXPECT_TRUE(t.windows.opened.isEmpty());
}

TEST(MenuCommands, LotteryInformationEditorWorksOnAStandbyCopyThatIsRemovedAfterwards) {
    MenuTest t;
    const QString file = t.writeDatabase(2);
    // The copy keeps the file name and lies in the Standby folder. The script looks for it while
    // the window is open, since it no longer exists when run() returns. The original must still be
    // there at the end, so removing the copy must not touch it.
    const QString copy = t.app.folders.StandbyFolder + "Cdon649a.db";
    bool copyWhileEditing = false;
    t.windows.scripts.insert("FrmEditData1", [&](AppState&) { copyWhileEditing = QFile::exists(copy); });
    t.run("mnu1b2");
    EXPECT_TRUE(copyWhileEditing);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(t.statusBar.display(), "{Canada} Lotto 6/49");

    // Not enough room for one more copy: message 10039 and nothing opens.
    MenuTest full;
    full.writeDatabase(2);
    // Ten bytes cannot hold a copy of the database, so the command must stop before the window
    // opens, not fail in the middle of copying.
    full.disk.free = 10;
    full.run("mnu1b2");
    EXPECT_EQ(full.messages.numbers(), QList<int>({10039}));
    EXPECT_TRUE(full.windows.opened.isEmpty());
}

TEST(MenuCommands, NewDatabaseLeavesNoDatabaseLoaded) {
    MenuTest t;
    t.writeDatabase(2);
    t.app.lottery.LotteryName = "Lotto 6/49";
    // The wizard's answers travel in its own draft and never through the loaded lottery.
    t.windows.answer(Windows::FrmNewData1, [](AppState&, const NoArgument&) {
        WizardResult result;
        // A result counts as cancelled unless this is set to false; the plain WizardResult() used
        // in the next test ends the wizard at its first window.
        result.DialogCancelled = false;
        result.draft.header.LotteryName = "Keno";
        result.draft.header.LotteryType = 1;
        return result;
    });
    t.run("mnu1b3");
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_TRUE(t.app.lottery.LotteryName.isEmpty());
    EXPECT_EQ(t.statusBar.display(), LoadText(t.app, 507));
    // The Keno parameter window is asked for; not built, it ends the chain like a Cancel.
    EXPECT_EQ(t.windows.opened, QStringList({"FrmNewData1", "FrmNewData2"}));
}

// Each window of the wizard is handed the answers of the one before; a cancel ends the chain.
TEST(MenuCommands, NewDatabaseHandsTheAnswersFromWindowToWindow) {
    struct Case {
        int type;
        const char* parameterWindow;
        bool parametersCancelled;
        QStringList opened;
    };
    // The lottery type picks the second window: 1 leads to FrmNewData2, 2 to FrmNewData3 and 3 to
    // FrmNewData4, and all three go on to FrmNewData5. The last row cancels in the middle, so the
    // fifth window must not open.
    const Case cases[] = {
        {1, "FrmNewData2", false, {"FrmNewData1", "FrmNewData2", "FrmNewData5"}},
        {2, "FrmNewData3", false, {"FrmNewData1", "FrmNewData3", "FrmNewData5"}},
        {3, "FrmNewData4", false, {"FrmNewData1", "FrmNewData4", "FrmNewData5"}},
        {3, "FrmNewData4", true, {"FrmNewData1", "FrmNewData4"}},
    };
    for (const Case& c : cases) {
        MenuTest t;
        t.windows.answer(Windows::FrmNewData1, [&c](AppState&, const NoArgument&) {
            WizardResult result;
            result.DialogCancelled = false;
            result.draft.RegionPrefix = "Us";
            result.draft.StateCode = "ny";
            result.draft.header.LotteryType = c.type;
            return result;
        });
        // One answer serves all three parameter windows. It starts from the draft it was handed
        // and changes only the balls drawn, so the prefix and type seen in the last window prove
        // that the first window's answers were passed on.
        const auto parameters = [&c](AppState&, const LotteryDraft& draft) {
            WizardResult result{c.parametersCancelled, draft};
            result.draft.header.BallsDrawn = 6;
            return result;
        };
        t.windows.answer(Windows::FrmNewData2, parameters);
        t.windows.answer(Windows::FrmNewData3, parameters);
        t.windows.answer(Windows::FrmNewData4, parameters);
        LotteryDraft last;
        t.windows.answer(Windows::FrmNewData5, [&last](AppState&, const LotteryDraft& draft) {
            last = draft;
            return WizardResult{false, draft};
        });
        t.run("mnu1b3");
        EXPECT_EQ(t.windows.opened, c.opened) << c.parameterWindow;
        // The first window takes no argument, so position 1 is what the parameter window was
        // handed. This holds in the cancelled row too, because the cancel comes after the window
        // has received its draft.
        EXPECT_EQ(std::any_cast<LotteryDraft>(t.windows.arguments.at(1)).StateCode, "ny") << c.parameterWindow;
        // In the cancelled row the last window does not open and last keeps its default values, so
        // there is nothing to compare.
        if (!c.parametersCancelled) {
            EXPECT_EQ(last.RegionPrefix, "Us");
            EXPECT_EQ(last.header.LotteryType, c.type);
            EXPECT_EQ(last.header.BallsDrawn, 6);
        }
        EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    }

    // Cancelled in the first window: nothing more opens.
    MenuTest t;
    t.windows.answer(Windows::FrmNewData1, [](AppState&, const NoArgument&) { return WizardResult(); });
    t.run("mnu1b3");
    EXPECT_EQ(t.windows.opened, QStringList({"FrmNewData1"}));
}

TEST(MenuCommands, LocationMessageNamesTheProgramFolder) {
    MenuTest t;
    t.run("mnu0b");
    ASSERT_EQ(t.messages.numbers(), QList<int>({10079}));
    // The folder is put on a second line exactly as the state holds it, with its closing slash.
    EXPECT_EQ(t.messages.last().text, "Quarvelline is currently located on...\n" + t.app.folders.ProgramFolder);
    EXPECT_EQ(t.messages.last().buttons, 64);
    EXPECT_FALSE(t.messages.last().beep);
}

TEST(MenuCommands, ResetAsksFirstAndNoChangesNothing) {
    MenuTest t;
    // The value differs from the default, so a reset that went ahead without consent would show.
    // With no answer queued the question counts as refused: both the stored setting and the loaded
    // database must then remain.
    WriteSetting(Setting::Currency, "Euro");
    t.loaded(20);
    EXPECT_FALSE(AskAndResetSettings(t.app));
    EXPECT_EQ(t.messages.last().number, 10175);
    EXPECT_EQ(t.messages.last().buttons, 292);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Currency"), "Euro");
    EXPECT_FALSE(t.app.lottery.DatabasePath.isEmpty());

    // The answer is queued before the second call, which takes it. A confirmed reset restores the
    // stored default and also unloads the database.
    t.messages.answers.enqueue(MsgBox::YesPressed);
    EXPECT_TRUE(AskAndResetSettings(t.app));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Currency"), "(Dollars)United States");
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
}

TEST(MenuCommands, ForgetTheDatabaseForGood) {
    MenuTest t;
    t.writeDatabase(2);
    t.app.lottery.LotteryName = "Lotto 6/49";
    // The path is put both in the settings in memory and in the store, because both must be
    // cleared. If one were left, the forgotten database could still be named there.
    t.app.settings.AutoloadPath = t.app.lottery.DatabasePath;
    WriteSetting(Setting::Autoload, t.app.lottery.DatabasePath);
    ForgetLottery(t.app);
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_TRUE(t.app.settings.AutoloadPath.isEmpty());
    EXPECT_TRUE(t.app.lottery.LotteryName.isEmpty());
    // An empty value reads back as not created in the store.
    const QString stored = GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Autoload");
    EXPECT_TRUE(stored.isEmpty() || stored == NotCreated()) << stored.toStdString();
    EXPECT_EQ(t.statusBar.display(), LoadText(t.app, 507));
}

TEST(MenuCommands, UnknownItemsAreNotCommandsHere) {
    MenuTest t;
    // mnu2b1 is a real item, but the main window handles it itself; mnu1 is a menu and not an
    // item. For both, run() reports false so that the caller can tell that nothing was done.
    EXPECT_FALSE(t.run("mnu2b1"));
    EXPECT_FALSE(t.run("mnu1"));
}

// Every command item of the menu tree has its command: a subsystem's, or one of the main window's
// own (close, language, reset, tray, system resources).
TEST(MenuCommands, EveryCommandItemOfTheTreeIsRegistered) {
    // A new menu item must either be registered as a program command or be added to this list, or
    // the test fails. An item that is both registered and listed here fails as well. The expected
    // names are sorted, so items() has to return its names in sorted order.
    const QStringList windowCommands = {"mnu0c", "mnu2b1", "mnu2b2", "mnu2w", "mnu2y", "mnu3z"};
    QStringList expected;
    for (const MenuEntry& entry : MainMenuTree()) {
        const QString name = QString::fromLatin1(entry.name);
        if (!IsSubmenu(name) && !windowCommands.contains(name))
            expected << name;
    }
    expected.sort();
    EXPECT_EQ(ProgramCommands().items(), expected);
}

// The wheel choice shows the wait box without waiting for it and closes it once the chooser is
// up (or at once when there is no chooser).
TEST(MenuCommands, TheWheelChoiceShowsTheWaitBoxUntilTheChooserIsUp) {
    for (const char* item : {"mnu1f1a", "mnu1f1b", "mnu1f2a", "mnu1c1b"}) {
        for (const bool chooserExists : {true, false}) {
            SCOPED_TRACE(std::string(item) + (chooserExists ? " with a chooser" : " without"));
            MenuTest t;
            // FrmWait is declared as a window that does not block, and so is recorded apart from
            // the others. The chooser is then the single entry in opened.
            t.windows.modeless << "FrmWait";
            if (chooserExists)
                t.windows.cancel("FrmWSelect");
            ASSERT_TRUE(t.run(item));
            EXPECT_EQ(t.windows.openedModeless, QStringList{"FrmWait"});
            EXPECT_EQ(t.windows.opened, QStringList{"FrmWSelect"});
            ASSERT_EQ(t.windows.closedModeless.size(), 1);
            EXPECT_EQ(t.windows.closedModeless[0], qMakePair(QString("FrmWait"), 1));
        }
    }
}

// With a database of ten draws loaded and room on the disk, every item of the menus opens the
// first window the menu tables name (or does what they say), in either language. A window that
// is closed without a choice ends each chain there.
TEST(MenuCommands, EveryItemOpensItsFirstWindowInBothLanguages) {
    struct Case {
        const char* item;
        const char* window;  // the first window, or "" for none
        QList<int> messages;
    };
    // An empty window name means that the command opens none: mnu0b shows a message, and mnu1b4
    // opens a web page, which is checked after the loops. The windows have no scripts here, so
    // each chain ends at its first one.
    const Case cases[] = {
        {"mnu0a", "FrmLoad", {}},          {"mnu0b", "", {10079}},           {"mnu1a1", "FrmSngCheck", {}},
        {"mnu1a2", "FrmSelPik", {}},       {"mnu1a3", "FrmPoolCheck", {}},   {"mnu1a4", "FrmGSelect", {}},
        {"mnu1b1a", "FrmAddEntry", {}},    {"mnu1b1b", "FrmEditEntry", {}},  {"mnu1b1c", "", {}},
        {"mnu1b2", "FrmEditData1", {}},    {"mnu1b3", "FrmNewData1", {}},    {"mnu1b4", "", {}},
        {"mnu1c1a", "FrmWSelect", {}},     {"mnu1c1b", "FrmWSelect", {}},    {"mnu1c2a", "FrmBSampling", {}},
        {"mnu1c2b", "FrmBRPick", {}},      {"mnu1c2c", "FrmBFPick", {}},     {"mnu1c3", "FrmShowPik", {}},
        {"mnu1d1a", "FrmBPSelect", {}},    {"mnu1d1b", "FrmBPSelect", {}},   {"mnu1d1c", "FrmBPSelect", {}},
        {"mnu1d1d", "FrmBPSelect", {}},    {"mnu1d1e", "FrmBPNew", {}},      {"mnu1d1f", "FrmBPConvert", {}},
        {"mnu1d2a", "FrmWPSelect", {}},    {"mnu1d2b", "FrmWPSelect", {}},   {"mnu1d2c", "FrmWPSelect", {}},
        {"mnu1d3", "FrmSelWin", {}},       {"mnu1e1a", "FrmSelStats", {}},   {"mnu1e1b", "FrmSelStats", {}},
        {"mnu1e2a", "FrmSelStats", {}},    {"mnu1e2b", "FrmSelStats", {}},   {"mnu1e2c", "FrmSelStats", {}},
        {"mnu1e3", "FrmSelStats", {}},     {"mnu1f1a", "FrmWSelect", {}},    {"mnu1f1b", "FrmWSelect", {}},
        {"mnu1f1c", "FrmWWrite", {}},      {"mnu1f1d", "FrmWCreate", {}},    {"mnu1f2a", "FrmWSelect", {}},
        {"mnu1f2b", "FrmGSelect", {}},     {"mnu2a", "FrmSetup", {}},        {"mnu3b", "FrmAbout", {}},
        {"mnu3c", "FrmProducts", {}},
    };
    for (const int language : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (language ? " in French" : " in English"));
            MenuTest t;
            t.app.settings.LanguageIndex = language;
            t.writeDatabase(10);
            // The database just written is loaded from its file, so the guards work on a state
            // read from the header. With ten draws it meets the strictest count that the commands
            // ask for.
            LoadLottery(t.app, t.app.lottery.DatabasePath);
            ASSERT_TRUE(t.run(c.item));
            // value(0) gives an empty string when no window opened, which equals the "" of the
            // table; at(0) would be invalid on an empty list.
            EXPECT_EQ(t.windows.opened.value(0), QString(c.window));
            EXPECT_LE(t.windows.opened.size(), 1);
            EXPECT_EQ(t.messages.numbers(), c.messages);
        }
    }
    // The documents: the updates page, and the help page of the language.
    MenuTest t;
    t.run("mnu1b4");
    EXPECT_EQ(t.shell.openedUrls.size(), 1);
    // The help pages are put in place before the first help command asks for one. The language is
    // changed between the two calls, so the same item must choose its page when it runs and not
    // once at the start.
    InstallHelpPages(t.app);
    t.run("mnu3a");
    t.app.settings.LanguageIndex = 1;
    t.run("mnu3a");
    ASSERT_EQ(t.shell.openedFiles.size(), 2);
    EXPECT_TRUE(t.shell.openedFiles[0].endsWith("Help/en/index.html"));
    EXPECT_TRUE(t.shell.openedFiles[1].endsWith("Help/fr/index.html"));
}
