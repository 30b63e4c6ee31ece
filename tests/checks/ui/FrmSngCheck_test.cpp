// The one-time tickets check on databases made in the test, with the results window and the
// draw-range dialog scripted.
#include "checks/ui/FrmSngCheck.h"

#include "checks/check_windows.h"
#include "checks/ui/check_range_pane.h"
#include "checks/ui/check_window_registry.h"
#include "core/ui/ui_window_factory.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "databases/database_windows.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Makes a lottery database of any length and type, opens the one-time tickets window on it and
// checks how tickets are typed, filled at random, refused and checked. The constructor sets the
// folders, writes the draws, loads them into app and empties the scenario file, so a test that
// changes settings or lottery values does so before building the window. Records start at 10, so
// the last of n draws is record n + 9. The window takes its draw range from app.range, and Start
// runs the check and opens FrmResults. A script under that name reads app.checks at that moment,
// while the result is still held.
struct TicketsCheck : TestApp {
    // A 6/49 lottery with a bonus ball and `draws` draws: the last one 01 02 03 04 05 06 {07}.
    explicit TicketsCheck(int draws = 3, const QString& parameters = QStringLiteral("2064901000000001"),
                          int numbersToPlay = 6) {
        // The program folder comes first: MakeFolders works from it, the database is written below
        // it and scenarios() builds its path on it.
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        LotteryFixture fixture(parameters, QStringLiteral("1111111"));
        fixture.regularPrizeFlags = QStringLiteral("0001111111");
        fixture.extraPrizeFlags = QStringLiteral("0000011000");
        // With draws = 3 this adds two filler draws before the last one; with draws = 1 it adds
        // none.
        for (int i = 0; i < draws - 1; ++i)
            fixture.draw(QDate(2003, 1, 1).addDays(i), {40, 41, 42, 43, 44, 45}, {46});
        fixture.draw(QDate(2003, 1, 1).addDays(draws - 1), {1, 2, 3, 4, 5, 6}, {7});
        LoadLottery(app, fixture.write(app.folders.DatabaseFolder + "Lotto.db"));
        numbers.NumbersToPlay = numbersToPlay;
        // An empty scenario file gives an empty list unless the test writes its own lines before
        // opening the window.
        writeBytes(scenarios(), "");
        // A leftover pool path lets a test prove that opening the window clears it.
        app.files.BetPoolFilePath = QStringLiteral("left over.bpl");
    }
    QString scenarios() const { return app.folders.ProgramFolder + "Scenario.cd"; }
    TicketNumbers numbers;  // what the command hands the window
};

// Rows and boxes count from 1. A box that was not made gives a null pointer, which some tests use
// to check how many boxes a row has.
QLineEdit* Box(QWidget* w, int row, int j) { return w->findChild<QLineEdit*>(QStringLiteral("N%1_%2").arg(row).arg(j)); }
QLineEdit* Pb(QWidget* w, int row) { return w->findChild<QLineEdit*>(QStringLiteral("Pb%1").arg(row)); }
QLabel* Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name); }
QListWidget* Scenarios(QWidget* w) { return w->findChild<QListWidget*>("LstSetup"); }

void Type(QWidget* w, int row, const QList<int>& numbers) {
    // setText bypasses the key handling, so values the keyboard filter might stop, such as 0, can
    // reach Start. Boxes beyond the given numbers keep their text.
    for (int j = 0; j < numbers.size(); ++j)
        Box(w, row, j + 1)->setText(QString::number(numbers[j]));
}

QStringList Row(QWidget* w, int row, int count) {
    QStringList texts;
    for (int j = 1; j <= count; ++j)
        texts << Box(w, row, j)->text();
    return texts;
}

}  // namespace

TEST(FrmSngCheck, OpensOnTheLastDrawWithOneTicketAndNoPool) {
    TicketsCheck t;
    FrmSngCheck window(t.app, t.numbers);
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    // Three draws are records 10 to 12, so the range starts and ends at 12 and the total is 1.
    EXPECT_EQ(t.app.range.RangeFirstRecord, 12);
    EXPECT_EQ(t.app.range.RangeLastRecord, 12);
    EXPECT_EQ(Label(&window, "LbTotal")->text(), "1");
    EXPECT_EQ(Label(&window, "LbStart")->text(), "Fri, January 03, 2003");
    EXPECT_EQ(Label(&window, "LbStatus")->text(), "0%");
    EXPECT_EQ(window.ticketCount(), 1);
    EXPECT_TRUE(Box(&window, 1, 6)->isEnabled());
    // The boxes of unused rows exist but are disabled, whereas a seventh box is not made at all
    // for six numbers.
    EXPECT_FALSE(Box(&window, 2, 1)->isEnabled());
    EXPECT_EQ(Box(&window, 1, 7), nullptr);
    EXPECT_FALSE(Pb(&window, 1)->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QWidget*>("LbSequence")->isVisibleTo(&window));
    EXPECT_EQ(window.windowTitle(), "Single tickets check module  { Lotto 6/49 }");
}

TEST(FrmSngCheck, StartChecksTheSortedTicketsAndOpensTheResults) {
    TicketsCheck t;
    // Starting at -1 tells a results window that never opened from a check that found no wins.
    int wins = -1, rows = -1;
    t.windows.scripts.insert("FrmResults", [&](AppState& app) {
        wins = app.checks.WinningDrawCount;
        // Column 2 belongs to the second ticket, so a 1 here shows that the duplicate was checked
        // on its own and not merged with the first.
        rows = app.checks.RowPointers[2];
    });
    {
        FrmSngCheck window(t.app, t.numbers);
        window.show();
        WaitUntilActive(&window);
        // Brings two rows into use before they are filled.
        window.OpBoard_Click(2);
        // Numbers 1, 2 and 3 match the last draw: three matches, the lowest winning level. Start
        // also rewrites the row in rising order with two digits, as read back below.
        Type(&window, 1, {12, 5, 33, 1, 2, 3});
        Type(&window, 2, {12, 5, 33, 1, 2, 3});  // the same ticket twice: both checked
        // Enter in a box presses Start.
        Box(&window, 2, 3)->setFocus();
        QTest::keyClick(Box(&window, 2, 3), Qt::Key_Return);
        EXPECT_EQ(t.windows.opened, QStringList({"FrmResults"}));
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(Row(&window, 1, 6), QStringList({"01", "02", "03", "05", "12", "33"}));
        EXPECT_EQ(Label(&window, "LbStatus")->text(), "100%");
        EXPECT_TRUE(window.isEnabled());
        // The result outlives the results window, but is gone once this window has been rejected
        // and destroyed at the end of the block.
        EXPECT_TRUE(t.app.checks.holdsResult());
        window.reject();
    }
    EXPECT_FALSE(t.app.checks.holdsResult());
}

// On a lottery of one draw a day the draw sequence does not apply: whatever the setting, the draw
// is checked, and the window shows no sequence.
TEST(FrmSngCheck, OnAOneDrawLotteryEverySequenceChecksTheDraw) {
    for (const int sequence : {1, 2, 3}) {
        SCOPED_TRACE(sequence);
        TicketsCheck t;
        // Set before the window is built, with a fresh app for each value so that no earlier check
        // carries over.
        t.app.settings.DrawSequence = sequence;
        int wins = -1;
        t.windows.scripts.insert("FrmResults", [&](AppState& app) { wins = app.checks.WinningDrawCount; });
        FrmSngCheck window(t.app, t.numbers);
        EXPECT_FALSE(window.findChild<QWidget*>("LbSequence")->isVisibleTo(&window));
        EXPECT_FALSE(Label(&window, "LbCheck")->isVisibleTo(&window));
        // All six numbers match the single draw in the range, so any sequence that wrongly skipped
        // it would give 0 wins.
        Type(&window, 1, {1, 2, 3, 4, 5, 6});
        window.Img_Click(FrmSngCheck::Start);
        EXPECT_EQ(wins, 1);
    }
}

TEST(FrmSngCheck, RefusesTicketsThatCannotBeChecked) {
    TicketsCheck t;
    FrmSngCheck window(t.app, t.numbers);
    // Box 6 stays empty, so the ticket is incomplete and gets 10056. The next two attempts fill
    // all six boxes, with a 0 outside 1 to 49 and then with a second 3.
    Type(&window, 1, {1, 2, 3, 4, 5});
    window.Img_Click(FrmSngCheck::Start);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10056}));
    Type(&window, 1, {1, 2, 3, 4, 5, 0});
    window.Img_Click(FrmSngCheck::Start);
    EXPECT_EQ(t.messages.last().number, 10023);
    EXPECT_EQ(t.messages.last().text, "This field should have a value ranging from 1 to 49");
    Type(&window, 1, {1, 2, 3, 4, 5, 3});
    window.Img_Click(FrmSngCheck::Start);
    EXPECT_EQ(t.messages.last().number, 10057);
    // After three refusals no results window has opened and no check result is left behind.
    EXPECT_TRUE(t.windows.opened.isEmpty());
    EXPECT_FALSE(t.app.checks.holdsResult());
}

TEST(FrmSngCheck, TypingFiltersDigitsMovesOnAndRewritesTwoDigits) {
    TicketsCheck t;
    FrmSngCheck window(t.app, t.numbers);
    window.show();
    WaitUntilActive(&window);
    QLineEdit* first = Box(&window, 1, 1);
    first->setFocus();
    QTest::keyClicks(first, "x");
    // A letter is reported and dropped, leaving the box empty.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10021}));
    EXPECT_EQ(first->text(), "");
    QTest::keyClicks(first, "12");
    // Two digits complete a number, so the focus moves on by itself.
    EXPECT_EQ(QApplication::focusWidget(), Box(&window, 1, 2));
    QTest::keyClicks(Box(&window, 1, 2), "7");
    // One digit could be the start of a longer number, so 7 becomes 07 only when the focus leaves
    // the box.
    Box(&window, 1, 3)->setFocus();
    EXPECT_EQ(Box(&window, 1, 2)->text(), "07");
    // Two digits in the last box go back to the first box of the only row in use.
    QTest::keyClicks(Box(&window, 1, 6), "44");
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST(FrmSngCheck, RandomFillsTheRowsInUseAndResetEmptiesThem) {
    TicketsCheck t(3, QStringLiteral("3052501010500001"), 5);
    // Set before the window is built. With 5 as the highest Powerball, a random choice that
    // started at 1 would soon fall below 3.
    t.app.lottery.PowerballLowest = 3;  // a Powerball range that starts above 1
    FrmSngCheck window(t.app, t.numbers);
    ASSERT_TRUE(Pb(&window, 1)->isVisibleTo(&window));
    window.OpBoard_Click(3);
    // Repeated because a single random fill could meet the limits by chance.
    for (int round = 0; round < 20; ++round) {
        window.Img_Click(FrmSngCheck::Random);
        for (int r = 1; r <= 3; ++r) {
            const QStringList row = Row(&window, r, 5);
            for (int j = 1; j < 5; ++j)
                ASSERT_LT(row[j - 1].toInt(), row[j].toInt()) << row.join(' ').toStdString();
            ASSERT_GE(row[0].toInt(), 1);
            ASSERT_LE(row[4].toInt(), 25);
            ASSERT_GE(Pb(&window, r)->text().toInt(), 3);
            ASSERT_LE(Pb(&window, r)->text().toInt(), 5);
        }
        // Row 4 is not in use and must stay empty in every round.
        ASSERT_EQ(Row(&window, 4, 5), QStringList(5, QString()));
    }
    // Going back to one row empties rows 2 and 3 but keeps the numbers in row 1.
    window.OpBoard_Click(1);
    EXPECT_EQ(Row(&window, 2, 5), QStringList(5, QString()));
    EXPECT_EQ(Pb(&window, 3)->text(), "");
    EXPECT_NE(Row(&window, 1, 5), QStringList(5, QString()));
    window.Img_Click(FrmSngCheck::Reset);
    EXPECT_EQ(Row(&window, 1, 5), QStringList(5, QString()));
    EXPECT_EQ(Pb(&window, 1)->text(), "");
}

TEST(FrmSngCheck, ScenariosSetTheRangeAndADamagedOneLeavesIt) {
    // The 500 draws are records 10 to 509, which decides which of the four scenarios fit.
    TicketsCheck t(500);
    writeBytes(t.scenarios(),
               "2 6 00100 00149 Fifty\r\n"
               "3 3 00010 00020 Other lottery\r\n"
               "2 3 00010 00600 Too far\r\n"
               "2 3 00020 00030 Fixed\r\n");
    FrmSngCheck window(t.app, t.numbers);
    QListWidget* list = Scenarios(&window);
    // Two lines are left out: one belongs to another lottery, the other ends at 600, past the last
    // record 509.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Fifty");
    EXPECT_EQ(list->currentRow(), -1);
    list->setCurrentRow(0);
    // This scenario keeps its length but moves to the end of the database: 100 to 149 is 50 draws,
    // so it becomes 509 - 49 = 460 to 509. The one named Fixed keeps its records 20 to 30.
    EXPECT_EQ(t.app.range.RangeFirstRecord, 460);
    EXPECT_EQ(t.app.range.RangeLastRecord, 509);
    EXPECT_EQ(Label(&window, "LbTotal")->text(), "50");
    // The arrow key moves to the next scenario, which is chosen as a click would.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(t.app.range.RangeFirstRecord, 20);
    EXPECT_EQ(t.app.range.RangeLastRecord, 30);
    // The file changed under the list: the line no longer holds the scenario.
    writeBytes(t.scenarios(), "2 6 00100 00149 Fifty\r\n");
    // Row 1 is current after the arrow key, so choosing it again would change nothing. Going to
    // row 0 first also sets the choice and range that the failed one must fall back to.
    list->setCurrentRow(0);
    list->setCurrentRow(1);
    EXPECT_EQ(t.messages.last().number, 10105);
    // The damaged choice is undone: both the selected line and the range are those of the first
    // scenario.
    EXPECT_EQ(window.rangePane()->scenarioLine(), 0);
    EXPECT_EQ(t.app.range.RangeFirstRecord, 460);
    EXPECT_EQ(Label(&window, "LbTotal")->text(), "50");
}

TEST(FrmSngCheck, SetupTakesTheChosenRangeOrTheLastDraw) {
    TicketsCheck t(40);
    // Stands in for the dialog and checks the mode that it is opened with.
    t.windows.answer(Windows::FrmDateSetup, [](AppState&, DateSetupMode mode) {
        EXPECT_EQ(mode, DateSetupMode::NoStats);
        return RecordRange{10, 49};
    });
    FrmSngCheck window(t.app, t.numbers);
    window.Img_Click(FrmSngCheck::Setup);
    EXPECT_EQ(t.app.range.RangeFirstRecord, 10);
    // Records 10 to 49 are all 40 draws, which the label says in words as well.
    EXPECT_EQ(Label(&window, "LbTotal")->text(), "40  {All draws}");
    // A range of zeros means that nothing was chosen, so the window goes back to the last draw,
    // record 49.
    t.windows.answer(Windows::FrmDateSetup, [](AppState&, DateSetupMode) { return RecordRange{0, 0}; });
    window.Img_Click(FrmSngCheck::Setup);
    EXPECT_EQ(t.app.range.RangeFirstRecord, 49);
    EXPECT_EQ(Label(&window, "LbTotal")->text(), "1");
}

TEST(FrmSngCheck, KenoRowsHoldTheNumbersPlayedAndTwoDrawLotteriesShowTheSequence) {
    TicketsCheck keno(2, QStringLiteral("1204000000001101"), 10);
    FrmSngCheck kenoWindow(keno.app, keno.numbers);
    // Ten numbers are played, so even the fifth row has a tenth box.
    EXPECT_NE(Box(&kenoWindow, 5, 10), nullptr);
    TicketsCheck twice(2, QStringLiteral("2064901000000002"));
    twice.app.settings.DrawSequence = 1;
    FrmSngCheck window(twice.app, twice.numbers);
    auto* sequence = window.findChild<QAbstractButton*>("LbSequence");
    ASSERT_TRUE(sequence->isVisibleTo(&window));
    EXPECT_EQ(sequence->text(), "Only first draw");
    // The button opens FrmSetup; the script changes the setting as a user would, and the caption
    // must follow once it returns.
    twice.windows.scripts.insert("FrmSetup", [](AppState& app) { app.settings.DrawSequence = 2; });
    sequence->click();
    EXPECT_EQ(sequence->text(), "Only second draw");
}

// Every control a user reaches can be named by a screen reader, and the check menu's windows are
// registered with the factory.
TEST(FrmSngCheck, EveryControlIsNamedAndTheWindowsAreRegistered) {
    // This lottery has a Powerball, so those boxes are visible and the loop below covers them too.
    TicketsCheck t(3, QStringLiteral("3052501010500001"), 5);
    FrmSngCheck window(t.app, t.numbers);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->focusPolicy() == Qt::NoFocus)
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString name = control->accessibleName().isEmpty() && button ? button->text() : control->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
    }
    // The name gives the ticket as well as the field, since each row has the same boxes. The space
    // at the end is part of the expected text.
    EXPECT_EQ(Pb(&window, 2)->accessibleName(), "Ticket 2, Powerball ");
    UiWindowFactory factory;
    RegisterCheckWindows(factory);
    EXPECT_TRUE(factory.has("FrmSngCheck"));
    EXPECT_TRUE(factory.has("FrmResults"));
    EXPECT_TRUE(factory.has("FrmPrintResults"));
}

// The whole chain with the program's own factory: Start opens the real results window over the
// tickets, which shows the wins of the check and goes when closed.
TEST(FrmSngCheck, StartOpensTheResultsWindowOverTheTickets) {
    TicketsCheck t;
    UiWindowFactory factory;
    RegisterCheckWindows(factory);
    // Replaces the scripted windows. The app keeps just the address, so the factory must live as
    // long as the window that opens others through it.
    t.app.services.windows = &factory;
    FrmSngCheck window(t.app, t.numbers);
    window.show();
    WaitUntilActive(&window);
    // Four numbers match the last draw, so LbR_4 should read 1.
    Type(&window, 1, {1, 2, 3, 4, 10, 11});
    QString shown, grid;
    // Once the results window has made its first display, reads it and closes it.
    ModalWindows modal;
    modal.on(
        "FrmResults",
        [&](QWidget* results) {
            auto* list = results->findChild<QListView*>("LstResults");
            shown = list->model()->index(0, 0).data().toString();
            grid = results->findChild<QLabel*>("LbR_4")->text();
            results->close();
        },
        [](QWidget* results) { return results->findChild<QWidget*>("Back")->isHidden(); });
    window.Img_Click(FrmSngCheck::Start);
    EXPECT_EQ(shown, "Fri, January 03, 2003");
    EXPECT_EQ(grid, "1");
    EXPECT_TRUE(window.isVisible());
}

// Five random tickets of each lottery type are checked over the whole database: each ticket's
// column holds exactly its wins, as checking it alone gives.
TEST(FrmSngCheck, FiveRandomTicketsOfEachLotteryTypeAreChecked) {
    struct Kind {
        const char* parameters;
        int played;
    };
    for (const Kind kind : {Kind{"2064901000000001", 6}, Kind{"1204000000001101", 10}, Kind{"3052501010500001", 5},
                            Kind{"2064901000000002", 6}}) {
        SCOPED_TRACE(kind.parameters);
        TicketsCheck t(30, QString::fromLatin1(kind.parameters), kind.played);
        // Changed in the loaded lottery, because the constructor has already written the file.
        // Position 0 stays off, so no match means no win.
        t.app.lottery.RegularPrizeFlags = QStringLiteral("0111111111");
        t.app.lottery.ExtraPrizeFlags = QStringLiteral("0111111111");
        t.app.lottery.KenoPrizeFlags = QString(56, QLatin1Char('1'));
        t.app.range.RangeFirstRecord = 10;
        QList<std::int32_t> wins;
        t.windows.scripts.insert("FrmResults", [&](AppState& app) {
            for (int column = 1; column <= 5; ++column)
                wins << app.checks.RowPointers[std::size_t(column)];
        });
        FrmSngCheck window(t.app, t.numbers);
        window.Img_Click(FrmSngCheck::Setup);  // no dialog: the last draw
        window.OpBoard_Click(5);
        window.Img_Click(FrmSngCheck::Random);
        window.Img_Click(FrmSngCheck::Start);
        // The text after << is evaluated only on failure, so last() is not called on an empty
        // list.
        ASSERT_TRUE(t.messages.shown.isEmpty()) << t.messages.last().text.toStdString();
        // Five values mean that the results window opened exactly once; it also guards the
        // indexing below.
        ASSERT_EQ(wins.size(), 5);
        for (int row = 1; row <= 5; ++row) {
            const QStringList numbers = Row(&window, row, kind.played);
            // The fixture's last draw is 01 02 03 04 05 06 (Keno: those six of 40).
            int matched = 0;
            for (const QString& n : numbers)
                matched += n.toInt() >= 1 && n.toInt() <= 6 ? 1 : 0;
            // Every level from 1 matched wins; the extra ball alone (k = 0) never does.
            EXPECT_EQ(wins[row - 1] > 0, matched >= 1) << numbers.join(' ').toStdString();
        }
    }
}
