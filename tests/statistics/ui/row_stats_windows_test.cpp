// The odd and even window and the sums window: list, chart page, scrolling, Print and read errors.
#include "statistics/ui/FrmStats4.h"
#include "statistics/ui/FrmStats5.h"
#include "statistics/ui/FrmStats6.h"

#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/ui/window_events.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the event loop until the window has finished its computations, since a test can't count on
// a result when the constructor returns. The number is a total since the window was made, not a
// further count.
void Computed(RowStatsWindow& window, int times = 1) {
    ProcessEventsUntil([&] { return window.computations() >= times; });
}

}  // namespace

TEST(FrmStats4, ListsTheSplitsAndPagesTheChartWithoutReadingAgain) {
    StatsTest t(60);  // numbers s+1..s+6: three odd, three even; bonus 49 counted
    t.app.range = {10, 69, QString()};
    FrmStats4 window(t.app);
    Computed(window);
    EXPECT_EQ(window.windowTitle(), "Stats - Distribution of odd/even numbers for  Lotto 6/49 (60 draws)");
    ASSERT_EQ(window.LstSummary->count(), 8);  // N = 7 with the bonus
    // Bonus 49 is odd, so each draw splits 4 to 3 and all 60 fall on the line whose index is the
    // odd count, 4.
    EXPECT_EQ(window.LstSummary->item(4)->text(), "  Odd  :  4\tEven  :  3\tTotal  :  60");
    // A page holds 10 draws, so the last page of 60 starts at 60 - 10 + 1 = 51.
    EXPECT_EQ(window.VScroll1->maximum(), 51);
    EXPECT_EQ(window.Display->drawing().labels.size(), 10);
    EXPECT_EQ(window.ScDate.first()->text(), "01/03/2026");
    // Position 51 puts draw 60 last, 59 weeks after the first. The computation count must stay at
    // 1, as scrolling redraws from the result already held.
    window.VScroll1->setValue(51);
    EXPECT_EQ(window.ScDate.last()->text(), QDate(2026, 1, 3).addDays(7 * 59).toString("MM/dd/yyyy"));
    EXPECT_EQ(window.computations(), 1);

    StatsPrintRequest printed;
    // The answer must be scripted before Print is clicked. It copies the request out for the
    // checks that follow.
    t.windows.answer(Windows::FrmPrintStats, [&printed](AppState&, const StatsPrintRequest& request) {
        printed = request;
        return NoResult();
    });
    window.CmdPrint->click();
    EXPECT_EQ(printed.report, 4);
    EXPECT_EQ(printed.orderText, "7");
    EXPECT_EQ(printed.counts.value(4), "60");
    // The printout reads the window's result, not its list texts.
    ASSERT_TRUE(printed.oddEven);
    EXPECT_EQ(printed.oddEven->NumbersPerDraw, 7);
    EXPECT_EQ(printed.oddEven->CountTable[3][4], 60);
}

TEST(FrmStats6, ListsTheSumRangesAndEmptiesOnAReadError) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats6 window(t.app);
    Computed(window);
    ASSERT_EQ(window.LstSummary->count(), 9);
    // The smallest sum in the sample is 70, from the first draw, so the lowest range stays empty.
    EXPECT_EQ(window.LstSummary->item(0)->text(), "Sum ranging from 007  to  035 = 0");
    EXPECT_EQ(window.Display->drawing().labels.first().text, " 70");  // 1..6 and 49
    window.LstSummary->setCurrentRow(2);
    // Row 2 is already the current line, so clicking it takes the selection away.
    QTest::mouseClick(window.LstSummary->viewport(), Qt::LeftButton, {},
                      window.LstSummary->visualItemRect(window.LstSummary->item(2)).center());
    EXPECT_TRUE(window.LstSummary->selectedItems().isEmpty());

    // Compute reads the database again, so removing the file is enough to make it fail. The chart
    // must then drop the labels of the earlier result.
    QFile::remove(t.app.lottery.DatabasePath);
    window.Compute();
    ASSERT_FALSE(t.messages.numbers().isEmpty());
    EXPECT_EQ(t.messages.numbers().last(), 10096);
    EXPECT_TRUE(window.Display->drawing().labels.isEmpty());
    EXPECT_TRUE(window.CmdSetup->isEnabled());
}

// After a read error the odd/even and sums windows print nothing: Print refuses with 10106, as the
// other statistics windows do, and never opens the print dialog.
TEST(RowStatsWindow, PrintRefusesAfterAReadError) {
    const std::function<std::unique_ptr<RowStatsWindow>(AppState&)> makers[] = {
        [](AppState& app) { return std::make_unique<FrmStats4>(app); },
        [](AppState& app) { return std::make_unique<FrmStats6>(app); },
    };
    for (const auto& make : makers) {
        StatsTest t(60);
        t.app.range = {10, 69, QString()};
        const std::unique_ptr<RowStatsWindow> window = make(t.app);
        // The first computation must finish while the file still exists, or it could fail too and
        // add a second 10096.
        Computed(*window);
        QFile::remove(t.app.lottery.DatabasePath);
        window->Compute();
        EXPECT_EQ(t.messages.numbers(), QList<int>{10096}) << window->objectName().toStdString();
        EXPECT_EQ(window->LstSummary->count(), 0);
        window->CmdPrint->click();
        EXPECT_EQ(t.messages.numbers(), QList<int>({10096, 10106})) << window->objectName().toStdString();
        EXPECT_TRUE(t.windows.opened.isEmpty()) << window->objectName().toStdString();
    }
}

TEST(FrmStats5, BlocksListAndTheChartOfTheChosenBlock) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats5 window(t.app);
    ProcessEventsUntil([&] { return window.computations() >= 1; });
    ASSERT_EQ(window.LstSummary->count(), 5);
    // Bonus 49 gives 60 hits. The draws with s = 35 to 39, each occurring once, add 1 + 2 + 3 + 4
    // + 5 = 15, which makes 75.
    EXPECT_EQ(window.LstSummary->item(4)->text(), "Numbers from  41  to  49     =     75  found");
    EXPECT_EQ(window.Display->drawing().labels.size(), 10);
    EXPECT_EQ(window.Display->drawing().labels.first().text, " Total  =  6");  // 1..6 in block 1
    // This choice cuts 1 to 49 into two blocks, and the new result is there when click returns,
    // with no wait for events.
    window.OpSection[5]->click();
    EXPECT_EQ(window.computations(), 2);
    ASSERT_EQ(window.LstSummary->count(), 2);
    EXPECT_TRUE(window.LstSummary->item(1)->text().startsWith("Numbers from  25  to  49"));

    QFile::remove(t.app.lottery.DatabasePath);
    window.ComputeSizes();
    EXPECT_EQ(t.messages.numbers().last(), 10096);
    EXPECT_EQ(window.LstSummary->count(), 0);
    window.CmdPrint->click();
    EXPECT_EQ(t.messages.numbers().last(), 10106);
}
