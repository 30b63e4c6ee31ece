// The bet pool check, driven offscreen on a lottery database and pools made in a temporary
// program folder.
#include "checks/ui/FrmPoolCheck.h"

#include "checks/check_commands.h"
#include "checks/check_windows.h"
#include "core/command_context.h"
#include "core/command_registry.h"
#include "checks/pool_check.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_windows.h"
#include "pools/ui/FrmBPEdit.h"
#include "pools/ui/pool_window_registry.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"
#include "platform/file_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives each test its own program folder and a lottery of three draws in records 10, 11 and 12,
// with prizes from 3 matched up. The tests write their pools before they create the window, since
// it lists the pool folder at construction.
struct PoolCheckTest : TestApp {
    PoolCheckTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        lottery.regularPrizeFlags = QStringLiteral("0001111111");
        lottery.drawDays = QStringLiteral("1111111");
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 8), {10, 11, 12, 13, 14, 15}, {1});
        lottery.draw(QDate(2003, 1, 11), {40, 41, 42, 43, 44, 45}, {46});
        const QString file = lottery.write(path(QStringLiteral("Lotto.db")));
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), file, QDate(2026, 12, 17));
        app.lottery.DatabasePath = file;
    }
    QString pool(const QString& name) const { return app.folders.PoolFolder + name; }
    QStringList tempFiles() const { return QDir(app.folders.TempFolder).entryList(QDir::Files); }
    static QStringList lines(const FrmPoolCheck& window) {
        QStringList result;
        for (int i = 0; i < window.poolList()->count(); ++i)
            result << window.poolList()->item(i)->text();
        return result;
    }
    static QString label(const FrmPoolCheck& window, const char* name) {
        return window.findChild<QLabel*>(QLatin1String(name))->text();
    }
    void range(int first, int last) {
        app.range.RangeFirstRecord = first;
        app.range.RangeLastRecord = last;
    }
    LotteryFixture lottery;
};

// Anne's first set matches 5 of the first draw and her second 3 of the second draw, so she has two
// wins over records 10 to 12. Bruno is inactive with status 0, although his set holds the whole
// first draw: a win for him would show that inactive players were checked.
BetPoolFixture Club() {
    BetPoolFixture fixture;
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 7}}, {{10, 11, 12, 20, 21, 22}}});
    fixture.player("Bruno", {{{1, 2, 3, 4, 5, 6}}}, 0);
    return fixture;
}

}  // namespace

// The pool's type and highest number must equal the lottery's. Beyond that a lotto pool needs at
// least as many numbers per set as are drawn (8 fits 6, 5 does not), a keno pool a count from
// MinPlay to MaxPlay, and a Powerball pool the same lowest Powerball and a highest one no larger
// than the lottery's (40 and 42 fit 42, 43 does not).
TEST(PoolCheckList, OffersOnlyPoolsThatFitTheLottery) {
    struct Case {
        const char* what;
        int type, perSet, highest, pbLow, pbHigh;  // the pool's header
        int lotteryType, balls, lotteryHighest, minPlay, maxPlay, lotteryPbLow, lotteryPbHigh;
        bool listed;
    };
    const Case cases[] = {
        {"lotto, as drawn", 2, 6, 49, 0, 0, 2, 6, 49, 0, 0, 0, 0, true},
        {"lotto, more per set than drawn", 2, 8, 49, 0, 0, 2, 6, 49, 0, 0, 0, 0, true},
        {"lotto, fewer per set than drawn", 2, 5, 49, 0, 0, 2, 6, 49, 0, 0, 0, 0, false},
        {"lotto, other highest number", 2, 6, 48, 0, 0, 2, 6, 49, 0, 0, 0, 0, false},
        {"another type", 3, 6, 49, 1, 20, 2, 6, 49, 0, 0, 0, 0, false},
        {"keno within the plays", 1, 10, 80, 0, 0, 1, 20, 80, 2, 10, 0, 0, true},
        {"keno below the plays", 1, 2, 80, 0, 0, 1, 20, 80, 3, 10, 0, 0, false},
        {"keno above the plays", 1, 10, 80, 0, 0, 1, 20, 80, 2, 9, 0, 0, false},
        {"keno, other highest number", 1, 5, 70, 0, 0, 1, 20, 80, 2, 10, 0, 0, false},
        {"powerball, smaller highest powerball", 3, 5, 55, 1, 40, 3, 5, 55, 0, 0, 1, 42, true},
        {"powerball, same powerballs", 3, 5, 55, 1, 42, 3, 5, 55, 0, 0, 1, 42, true},
        {"powerball, larger highest powerball", 3, 5, 55, 1, 43, 3, 5, 55, 0, 0, 1, 42, false},
        {"powerball, other lowest powerball", 3, 5, 55, 2, 42, 3, 5, 55, 0, 0, 1, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BetPoolHeader header;
        header.LotteryType = c.type;
        header.NumbersPerPlay = c.perSet;
        header.HighestNumber = c.highest;
        header.PowerballLowest = c.pbLow;
        header.PowerballHighest = c.pbHigh;
        LotteryHeader lottery;
        lottery.LotteryType = c.lotteryType;
        lottery.BallsDrawn = c.balls;
        lottery.HighestNumber = c.lotteryHighest;
        lottery.MinPlay = c.minPlay;
        lottery.MaxPlay = c.maxPlay;
        lottery.PowerballLowest = c.lotteryPbLow;
        lottery.PowerballHighest = c.lotteryPbHigh;
        EXPECT_EQ(BetPoolFitsLottery(header, lottery), c.listed);
    }
}

TEST(FrmPoolCheck, ListsFittingPoolsAndPassesOverUnreadableHeaders) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    BetPoolFixture other = Club();
    // A highest number of 45 does not fit the lottery's 49, so this readable pool is left off the
    // list.
    other.highestNumber = 45;
    other.write(t.pool("Other.bpl"));
    BetPoolFixture::writeBytes(t.pool("Empty.bpl"), QByteArray());
    QByteArray letters = Club().bytes();
    // Two bytes of the header become letters while the length stays the same, so only the reading
    // of the header can fail.
    letters.replace(1, 2, "ab");
    BetPoolFixture::writeBytes(t.pool("Letters.bpl"), letters);
    Club().write(t.pool("Zeta.bpl"));
    // The window starts without a chosen pool, so it has to clear a path set before it was
    // created.
    t.app.files.BetPoolFilePath = QStringLiteral("left over");
    FrmPoolCheck window(t.app);
    EXPECT_EQ(PoolCheckTest::lines(window), QStringList({"Club", "Zeta"}));
    EXPECT_TRUE(window.poolList()->isEnabled());
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    EXPECT_EQ(PoolCheckTest::label(window, "LbPool"), "none");
    // Unreadable headers are passed over in silence as the list is made; it is choosing a pool
    // that reports a damaged file and moves it away.
    EXPECT_TRUE(t.messages.shown.isEmpty());
    // The damaged files stay where they are.
    EXPECT_TRUE(QFile::exists(t.pool("Empty.bpl")));
    EXPECT_TRUE(QFile::exists(t.pool("Letters.bpl")));
}

TEST(FrmPoolCheck, AnEmptyListIsDisabled) {
    PoolCheckTest t;
    FrmPoolCheck window(t.app);
    EXPECT_EQ(window.poolList()->count(), 0);
    EXPECT_FALSE(window.poolList()->isEnabled());
}

TEST(FrmPoolCheck, ChoosingAPoolMakesItCurrent) {
    PoolCheckTest t;
    Club().write(t.pool("club.bpl"));
    // Choosing a bet pool also clears the path of the wheel pool, so the two are not current
    // together.
    t.app.files.WheelPoolFilePath = QStringLiteral("w.wpl");
    FrmPoolCheck window(t.app);
    window.chooseRow(0);
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("club.bpl"));
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    EXPECT_EQ(t.app.pool.PoolNumbersPerPlay, 6);
    // The label shows the file's name without its extension and with a capital first letter, while
    // the stored path keeps the spelling on disk.
    EXPECT_EQ(PoolCheckTest::label(window, "LbPool"), "Club");
}

TEST(FrmPoolCheck, APoolOfTheWrongLengthGoesToTheTempFolderWithoutReplacingAFileThere) {
    PoolCheckTest t;
    // The first 44 bytes are the header, which stays readable, so the pool is still listed. With
    // one byte in place of the players the length is wrong, and that is found only when the row is
    // chosen.
    QByteArray bytes = Club().bytes().left(44);
    bytes.append("x");  // 45 bytes
    BetPoolFixture::writeBytes(t.pool("Club.bpl"), bytes);
    QFile before(t.app.folders.TempFolder + "Club.bpl");
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("kept");
    before.close();
    FrmPoolCheck window(t.app);
    ASSERT_EQ(window.poolList()->count(), 1);
    window.chooseRow(0);
    ASSERT_FALSE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.messages.shown.first().number, 10008);
    EXPECT_FALSE(QFile::exists(t.pool("Club.bpl")));
    // Two files mean that the damaged pool arrived under another name and the file already there
    // kept its own, which its content confirms below.
    EXPECT_EQ(t.tempFiles().size(), 2);
    QFile kept(t.app.folders.TempFolder + "Club.bpl");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    EXPECT_EQ(window.poolList()->count(), 0);
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
}

TEST(FrmPoolCheck, AnUnreadablePoolGoesToTheTempFolder) {
    PoolCheckTest t;
    QByteArray bytes = Club().bytes();
    // Byte 44 is the first after the header. Overwriting it in place keeps the length right, so
    // the pool passes the length check and fails while its players are read, with message 10173
    // instead of 10008.
    bytes[44] = 'x';  // Anne's status
    BetPoolFixture::writeBytes(t.pool("Club.bpl"), bytes);
    FrmPoolCheck window(t.app);
    window.chooseRow(0);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10173}));
    EXPECT_FALSE(QFile::exists(t.pool("Club.bpl")));
    EXPECT_EQ(t.tempFiles(), QStringList({"Club.bpl"}));
    EXPECT_EQ(window.poolList()->count(), 0);
}

TEST(FrmPoolCheck, StartDeleteAndEditNeedAPool) {
    // No row is chosen, so each command stops at message 10093. Edit must not leave an EditPool
    // request behind, as the caller would then go on to the editor without a pool.
    for (const int command : {FrmPoolCheck::Start, FrmPoolCheck::Delete, FrmPoolCheck::Edit}) {
        SCOPED_TRACE(command);
        PoolCheckTest t;
        Club().write(t.pool("Club.bpl"));
        FrmPoolCheck window(t.app);
        window.Img_Click(command);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10093}));
        EXPECT_EQ(window.windowResult(), ChainRequest::None);
        EXPECT_FALSE(t.windows.opened.contains("FrmResults"));
    }
}

// A set counts only when both it and its player are active, so a 0 in either place leaves nothing
// to check. The set equals the first draw and would win otherwise. Choosing the pool is accepted;
// the refusal comes at Start.
TEST(FrmPoolCheck, APoolWithoutActiveSetsIsRefusedAtStart) {
    struct Case {
        const char* what;
        int playerStatus, setStatus;
    };
    const Case cases[] = {{"inactive players", 0, 1}, {"inactive sets", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoolCheckTest t;
        BetPoolFixture fixture;
        fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}, 0, c.setStatus}}, c.playerStatus);
        fixture.write(t.pool("Club.bpl"));
        FrmPoolCheck window(t.app);
        window.chooseRow(0);
        window.Img_Click(FrmPoolCheck::Start);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10014}));
        EXPECT_FALSE(t.windows.opened.contains("FrmResults"));
    }
}

TEST(FrmPoolCheck, StartChecksTheActiveSetsAndOpensTheResults) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.chooseRow(0);
    t.range(10, 12);
    int anneWins = -1, brunoWins = -1;
    // The answer runs in place of the results window, so it sees the win entries at the moment
    // that window would open. WinEntries is indexed by player number, counted from 1.
    t.windows.answer(Windows::FrmResults, [&](AppState& app, const NoArgument&) {
        anneWins = int(app.checks.WinEntries[1].size());
        brunoWins = int(app.checks.WinEntries[2].size());
        return ChainRequest::None;
    });
    window.Img_Click(FrmPoolCheck::Start);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(anneWins, 2);   // 5 of the first draw, 3 of the second
    EXPECT_EQ(brunoWins, 0);  // inactive: never checked
    EXPECT_EQ(PoolCheckTest::label(window, "LbStatus"), "100%");
    EXPECT_FALSE(window.checkRunning());
    EXPECT_EQ(window.commands()->caption(FrmPoolCheck::Start)->text(), "Start");
}

// Enter in the window presses Start, the last command of the row.
TEST(FrmPoolCheck, EnterPressesStart) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.show();
    WaitUntilActive(&window);
    window.chooseRow(0);
    t.range(10, 12);
    t.windows.answer(Windows::FrmResults, [](AppState&, const NoArgument&) { return ChainRequest::None; });
    window.poolList()->setFocus();
    // The key goes to the list and not to the Start button, so the window has to turn Enter into
    // Start while the list has the focus.
    QTest::keyClick(window.poolList(), Qt::Key_Return);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmResults"}));
}

// The draw sequence applies to a lottery of two draws a day only: on one of one draw a day every
// setting checks the draws and no sequence is shown; on a two-draw lottery the window shows the
// setting.
TEST(FrmPoolCheck, TheDrawSequenceShowsAndAppliesOnlyOnTwoDrawLotteries) {
    for (const int sequence : {1, 2, 3}) {
        SCOPED_TRACE(sequence);
        PoolCheckTest t;
        t.app.settings.DrawSequence = sequence;
        Club().write(t.pool("Club.bpl"));
        FrmPoolCheck window(t.app);
        // The window is never shown here, so isVisible would be false for everything; isVisibleTo
        // tells whether the control would appear along with the window.
        EXPECT_FALSE(window.findChild<QWidget*>("LbSequence")->isVisibleTo(&window));
        EXPECT_FALSE(window.findChild<QWidget*>("LbCheck")->isVisibleTo(&window));
        window.chooseRow(0);
        t.range(10, 12);
        int anneWins = -1;
        t.windows.answer(Windows::FrmResults, [&](AppState& app, const NoArgument&) {
            anneWins = int(app.checks.WinEntries[1].size());
            return ChainRequest::None;
        });
        window.Img_Click(FrmPoolCheck::Start);
        EXPECT_EQ(anneWins, 2);
    }

    PoolCheckTest twice;
    twice.lottery.parameters = QStringLiteral("2064901000000002");
    LoadLottery(twice.app, twice.lottery.write(twice.path(QStringLiteral("Twice.db"))));
    twice.app.settings.DrawSequence = 2;
    FrmPoolCheck window(twice.app);
    auto* shown = window.findChild<QAbstractButton*>("LbSequence");
    ASSERT_TRUE(shown->isVisibleTo(&window));
    EXPECT_TRUE(window.findChild<QWidget*>("LbCheck")->isVisibleTo(&window));
    EXPECT_EQ(shown->text(), "Only second draw");
    EXPECT_EQ(shown->accessibleName(), "Only second draw");
}

TEST(FrmPoolCheck, StopAsksAndYesEndsTheCheckWithoutResults) {
    struct Case {
        int answer;
        bool results;
    };
    // Start on a running check means Stop and asks with message 10094. Yes ends the check with no
    // results window, 0% and no win entries; No lets it run on to 100% and open the results.
    for (const Case c : {Case{MsgBox::YesPressed, false}, Case{MsgBox::NoPressed, true}}) {
        SCOPED_TRACE(c.answer);
        PoolCheckTest t;
        Club().write(t.pool("Club.bpl"));
        FrmPoolCheck window(t.app);
        window.chooseRow(0);
        t.range(10, 12);
        QString captionDuring;
        bool resetEnabledDuring = true;
        // Stop is pressed while the loop yields after its first record.
        QTimer::singleShot(0, &window, [&] {
            captionDuring = window.commands()->caption(FrmPoolCheck::Start)->text();
            resetEnabledDuring = window.commands()->button(FrmPoolCheck::Reset)->isEnabled();
            // This call is nested in the Img_Click(Start) further down, because the timer fires
            // when the check loop lets events run. The timer and the answer to the question must
            // both be set before that outer call, which returns only once the check is over.
            window.Img_Click(FrmPoolCheck::Start);
        });
        t.messages.answers << c.answer;
        window.Img_Click(FrmPoolCheck::Start);
        EXPECT_EQ(captionDuring, "Stop");
        EXPECT_FALSE(resetEnabledDuring);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10094}));
        EXPECT_EQ(t.windows.opened.contains("FrmResults"), c.results);
        EXPECT_EQ(PoolCheckTest::label(window, "LbStatus"), c.results ? "100%" : "0%");
        EXPECT_EQ(t.app.checks.winEntryCount() > 0, c.results);
        EXPECT_EQ(window.commands()->caption(FrmPoolCheck::Start)->text(), "Start");
        EXPECT_TRUE(window.commands()->button(FrmPoolCheck::Reset)->isEnabled());
    }
}

TEST(FrmPoolCheck, TheCloseBoxDuringACheckAsksToStopAndClosesOnceTheLoopHasEnded) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.show();
    window.chooseRow(0);
    t.range(10, 12);
    bool visibleAfterClose = false;
    // close() is called while the check loop is still on the stack. Closing empties the pool the
    // loop works on, so the window stays visible until the loop has ended and closes then.
    QTimer::singleShot(0, &window, [&] {
        window.close();
        visibleAfterClose = window.isVisible();
    });
    t.messages.answers << MsgBox::YesPressed;
    window.Img_Click(FrmPoolCheck::Start);
    EXPECT_TRUE(visibleAfterClose);  // still running then
    EXPECT_EQ(t.messages.numbers(), QList<int>({10094}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(t.windows.opened.contains("FrmResults"));
    EXPECT_EQ(t.app.files.PlayerCount, 0);  // the pool emptied as any closing does
}

TEST(FrmPoolCheck, ASingleDrawRunsWithoutTurningStartIntoStop) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.chooseRow(0);
    // First and last record are equal, so there is one draw to check. Record 12 holds none of
    // Anne's numbers, yet the results still open.
    t.range(12, 12);
    QString captionDuring;
    QTimer::singleShot(0, &window, [&] { captionDuring = window.commands()->caption(FrmPoolCheck::Start)->text(); });
    window.Img_Click(FrmPoolCheck::Start);
    EXPECT_EQ(captionDuring, "Start");
    EXPECT_TRUE(t.windows.opened.contains("FrmResults"));
}

TEST(FrmPoolCheck, DeleteRecyclesThePoolAndForgetsIt) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.chooseRow(0);
    t.messages.answers << MsgBox::YesPressed;  // the desktop's own question
    window.Img_Click(FrmPoolCheck::Delete);
    EXPECT_EQ(window.poolList()->count(), 0);
    EXPECT_EQ(PoolCheckTest::label(window, "LbPool"), "none");
    t.messages.shown.clear();
    window.Img_Click(FrmPoolCheck::Start);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10093}));
}

TEST(FrmPoolCheck, EditClosesKeepingThePoolAndAsksForTheEditor) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    {
        // The block ends the window's life before the pool is looked at, so neither closing the
        // window nor destroying it may empty the pool.
        FrmPoolCheck window(t.app);
        window.show();
        window.chooseRow(0);
        window.Img_Click(FrmPoolCheck::Edit);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.windowResult(), ChainRequest::EditPool);
    }
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("Club.bpl"));
}

// Closing by reject makes no request and empties the loaded pool. The window's own Edit is the
// exception, because the editor goes on with the pool in memory.
TEST(FrmPoolCheck, AnyOtherClosingEmptiesThePool) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.show();
    window.chooseRow(0);
    window.reject();
    EXPECT_EQ(window.windowResult(), ChainRequest::None);
    EXPECT_EQ(t.app.files.PlayerCount, 0);
}

TEST(FrmPoolCheck, TheShareOutWindowsEditRequestClosesTheCheckAndEmptiesThePool) {
    PoolCheckTest t;
    Club().write(t.pool("Club.bpl"));
    FrmPoolCheck window(t.app);
    window.show();
    window.chooseRow(0);
    t.range(10, 12);
    // The request comes from the results window and travels through this one to its caller. Unlike
    // the window's own Edit it empties the pool, but the path stays set, which is what lets the
    // caller read the pool again.
    t.windows.answer(Windows::FrmResults, [](AppState&, const NoArgument&) { return ChainRequest::EditPool; });
    window.Img_Click(FrmPoolCheck::Start);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowResult(), ChainRequest::EditPool);
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.pool("Club.bpl"));
}

namespace {

// Runs the pool check command itself, from the check window on to the editor. The base class is
// built first, so app exists when context takes it, and the commands are registered before a test
// can run one.
struct ChainTest : PoolCheckTest {
    ChainTest() : context(app) { RegisterCheckCommands(registry); }
    CommandRegistry registry;
    CommandContext context;
};

}  // namespace

TEST(PoolCheckChain, TheCheckWindowsEditOpensTheMemberEditorOnTheKeptPool) {
    ChainTest t;
    Club().write(t.pool("Club.bpl"));
    int playersInEditor = -1;
    t.windows.answer(Windows::FrmPoolCheck, [&](AppState& app, const NoArgument&) {
        app.files.BetPoolFilePath = t.pool("Club.bpl");
        LoadBetPool(app);
        // With the file gone, a command that read the pool again could not bring two players to
        // the editor without a message.
        QFile::remove(t.pool("Club.bpl"));  // kept in memory: not read again
        return ChainRequest::EditPool;
    });
    t.windows.scripts.insert("FrmBPEdit", [&](AppState& app) { playersInEditor = app.files.PlayerCount; });
    // mnu1a3 opens the pool check window, and the EditPool answer makes the same run go on to the
    // editor.
    t.registry.run("mnu1a3", t.context);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmPoolCheck", "FrmBPEdit"}));
    EXPECT_EQ(playersInEditor, 2);
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

TEST(PoolCheckChain, TheShareOutWindowsEditReadsThePoolAgainBeforeTheEditorOpens) {
    ChainTest t;
    Club().write(t.pool("Club.bpl"));
    int playersInEditor = -1;
    t.windows.answer(Windows::FrmPoolCheck, [&](AppState& app, const NoArgument&) {
        app.files.BetPoolFilePath = t.pool("Club.bpl");
        // ClearBetPool leaves the path, so the command can still find the file. No players are
        // left in memory at this point, so the 2 seen in the editor must come from disk.
        ClearBetPool(app);  // the pool check emptied it as it closed
        return ChainRequest::EditPool;
    });
    t.windows.scripts.insert("FrmBPEdit", [&](AppState& app) { playersInEditor = app.files.PlayerCount; });
    t.registry.run("mnu1a3", t.context);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmPoolCheck", "FrmBPEdit"}));
    EXPECT_EQ(playersInEditor, 2);
}

TEST(PoolCheckChain, ClosingTheCheckOpensNothingMore) {
    ChainTest t;
    t.windows.answer(Windows::FrmPoolCheck, [](AppState&, const NoArgument&) { return ChainRequest::None; });
    t.registry.run("mnu1a3", t.context);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmPoolCheck"}));
}

// Both chains end in the program's own member editor: on the pool the check kept, and on the
// pool read again after the share-out window's request emptied it.
TEST(PoolCheckChain, BothChainsOpenTheRealMemberEditor) {
    for (const bool emptied : {false, true}) {
        ChainTest t;
        Club().write(t.pool("Club.bpl"));
        UiWindowFactory factory;
        RegisterPoolWindows(factory);
        // Only the check window is replaced; the editor comes from RegisterPoolWindows. The answer
        // leaves the app in one of the two states the real window can: the pool loaded, or the
        // path alone when emptied.
        factory.add(Windows::FrmPoolCheck, [&](AppState& app, QWidget*, const NoArgument&) {
            app.files.BetPoolFilePath = t.pool("Club.bpl");
            LoadBetPool(app);
            if (emptied)
                ClearBetPool(app);
            return ChainRequest::EditPool;
        });
        t.app.services.windows = &factory;
        QStringList shown;
        ModalWindows modal;
        // The editor is modal, so run would not return until it closes; the handler reads the
        // players and then closes it.
        modal.on("FrmBPEdit", [&](QWidget* window) {
            auto* editor = static_cast<FrmBPEdit*>(window);
            for (int i = 0; i < editor->players()->count(); ++i)
                shown << editor->players()->item(i)->text();
            editor->close();
        });
        t.registry.run("mnu1a3", t.context);
        // Each line gives the player's number of sets and a + or - for active or inactive: Anne
        // has two sets and is active, Bruno has one and is not.
        EXPECT_EQ(shown, QStringList({"(02)  (+) Anne", "(01)  (-) Bruno"})) << emptied;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(t.messages.shown.isEmpty());
    }
}
