// The selection window: the board, Process with its list and status box, Reset, Setup, Print and
// read errors.
#include "statistics/ui/FrmStats2.h"

#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "statistics/ui/statistics_window_registry.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The values are the positions of the buttons in the command bar, so their order must follow the
// order of the buttons there.
enum { ResetCommand, SetupCommand, PrintCommand, ProcessCommand };

// Clicking the button itself also tests its connection to the command, which a direct call of the
// handler would pass over.
void Press(FrmStats2& window, int command) { window.commands()->button(command)->click(); }

// Number n sits at index n - 1. A click toggles the button, so marking a number that is already
// marked clears it.
void Mark(FrmStats2& window, const QList<int>& numbers) {
    for (int n : numbers)
        window.N.at(n - 1)->click();
}

// The status-box text of a draw of the StatsTest lottery: s+1..s+6 with s = i % 40, bonus 49.
QString DrawText(int i) {
    // Draw index i counts from 0 and the numbers repeat every 40 draws. For i = 44 the start is 4,
    // which gives "05 06 07 08 09 10  {49}".
    QStringList numbers;
    for (int k = 1; k <= 6; ++k)
        numbers << QString::number(i % 40 + k).rightJustified(2, QLatin1Char('0'));
    return numbers.join(' ') + "  {49}";
}

}  // namespace

TEST(FrmStats2, TheBoardOffersTheLotteryNumbersAndRefusesAMarkPastBallsDrawn) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats2 window(t.app);
    EXPECT_EQ(window.windowTitle(), "Stats - Frequency of multiple numbers selection   (Lotto 6/49  60 draws)");
    // The board has 99 buttons whatever the lottery; numbers past the highest one are disabled,
    // not left out.
    ASSERT_EQ(window.N.size(), 99);
    EXPECT_TRUE(window.N.at(48)->isEnabled());
    EXPECT_FALSE(window.N.at(49)->isEnabled());  // 50 is past HighestNumber
    EXPECT_EQ(window.N.at(48)->objectName(), "N_49");
    EXPECT_EQ(window.N.at(48)->accessibleName(), "49");
    EXPECT_EQ(window.LbMatch->text(), "?");
    EXPECT_EQ(window.commands()->button(ProcessCommand)->text(), "Process");

    // Six balls are drawn, so the seventh click is refused: its button is unchecked again and the
    // six earlier marks stay.
    Mark(window, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(window.SelectedCount(), 6);
    EXPECT_FALSE(window.N.at(6)->isChecked());
    ASSERT_EQ(t.messages.numbers(), QList<int>{10135});
    EXPECT_EQ(t.messages.last().text, "You cannot select more than 6 numbers !");
    Mark(window, {3});
    // The second click on 3 removed its mark, and the remaining numbers come in ascending order.
    EXPECT_EQ(window.marked(), (QList<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(window.processings(), 0);  // nothing is read before Process
}

TEST(FrmStats2, KenoRefusesTheTwentyFirstMark) {
    StatsTest t(20, QStringLiteral("1208000000001101"));
    t.app.range = {10, 29, QString()};
    FrmStats2 window(t.app);
    EXPECT_TRUE(window.N.at(79)->isEnabled());
    QList<int> numbers;
    for (int n = 1; n <= 21; ++n)
        numbers << n;
    Mark(window, numbers);
    EXPECT_EQ(window.SelectedCount(), 20);
    EXPECT_EQ(t.messages.last().text, "You cannot select more than 20 numbers !");
    // The refused mark was taken back, so this click tries to set it once more and brings a second
    // message.
    Mark(window, {21});
    EXPECT_EQ(t.messages.numbers().size(), 2);
}

TEST(FrmStats2, ProcessListsTheMatchesAndALineClickShowsItsRecord) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats2 window(t.app);
    // Process without a mark gives a message and reads nothing, which is why the next Process is
    // still counted as the first.
    Press(window, ProcessCommand);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10095});

    Mark(window, {5});  // draws 0-4 and 40-44: records 10-14 and 50-54
    Press(window, ProcessCommand);
    EXPECT_EQ(window.processings(), 1);
    EXPECT_EQ(window.LbMatch->text(), "10");
    EXPECT_EQ(window.LbStatus->text(), "100 %");
    EXPECT_TRUE(window.HideLst1->isHidden());
    ASSERT_EQ(window.LstResults->count(), 10);
    EXPECT_EQ(window.LstResults->item(0)->text(), " # 1\t01/03/2026\t0");
    // The last column counts the draws skipped since the previous match. Draw 41 follows draw 5,
    // so 41 - 5 - 1 = 35 draws lie between them.
    EXPECT_EQ(window.LstResults->item(5)->text(),
              QStringLiteral(" # 41\t%1\t35").arg(QDate(2026, 1, 3).addDays(7 * 40).toString("MM/dd/yyyy")));
    // Each line carries its record number as item data, so a click need not work it out from the
    // text. Index 40 is record 50.
    EXPECT_EQ(window.LstResults->item(5)->data(Qt::UserRole).toInt(), 50);
    // The last line is chosen, and its record shown.
    EXPECT_EQ(window.LstResults->currentRow(), 9);
    EXPECT_EQ(t.statusBar.tips(), DrawText(44));
    // The click goes to the viewport at the centre of the second line, so it takes the same path
    // as a user's click.
    QTest::mouseClick(window.LstResults->viewport(), Qt::LeftButton, {},
                      window.LstResults->visualItemRect(window.LstResults->item(1)).center());
    EXPECT_EQ(t.statusBar.tips(), DrawText(1));

    // Marks changed after processing leave the results as they are until the next Process.
    Mark(window, {6});
    // The answer below keeps a reference to this request, so it has to outlive the click on Print.
    StatsPrintRequest printed;
    t.windows.answer(Windows::FrmPrintStats, [&printed](AppState&, const StatsPrintRequest& request) {
        printed = request;
        return NoResult();
    });
    Press(window, PrintCommand);
    EXPECT_EQ(printed.report, 2);
    // Number 6 was marked after processing, yet the request names only 05, the selection that the
    // listed matches belong to.
    EXPECT_EQ(printed.orderText, "05");
    ASSERT_TRUE(printed.selection);
    EXPECT_EQ(printed.selection->TotalCount(), 10);
    EXPECT_EQ(printed.selection->matches.at(5).record, 50);
    EXPECT_EQ(printed.counts.value(5), "35");

    Press(window, ResetCommand);
    EXPECT_EQ(window.SelectedCount(), 0);
    EXPECT_EQ(window.LstResults->count(), 0);
    EXPECT_EQ(window.LbMatch->text(), "?");
    EXPECT_EQ(window.LbStatus->text(), "0 %");
    EXPECT_EQ(t.statusBar.tips(), "Test lottery");
    // Reset also drops the processed results, so Print has nothing to hand over and refuses.
    Press(window, PrintCommand);
    EXPECT_EQ(t.messages.numbers().last(), 10106);
}

TEST(FrmStats2, SetupProcessesAgainOnlyWhenItsSettingsWereApplied) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats2 window(t.app);
    // The regular numbers of the fixture reach 45 at most, so 49 occurs only as the bonus ball.
    // Its count is 60 or 0 depending on the extra option alone.
    Mark(window, {49});
    Press(window, ProcessCommand);
    EXPECT_EQ(window.LbMatch->text(), "60");  // the bonus ball counted
    bool apply = false;
    // The flag is captured by reference, so one answer serves both visits: first a cancelled
    // setup, then one applied with option 2.
    t.windows.answer(Windows::FrmGraphSetup, [&apply](AppState&, int option) {
        return GraphSetupResult{.optionAtOpening = 1, .option = apply ? 2 : option, .DialogCancelled = !apply};
    });
    Press(window, SetupCommand);
    EXPECT_EQ(window.processings(), 1);
    apply = true;
    Press(window, SetupCommand);
    EXPECT_EQ(window.processings(), 2);
    EXPECT_EQ(window.LbMatch->text(), "0");  // the bonus ball no longer counted
    EXPECT_EQ(window.LstResults->count(), 0);
}

TEST(FrmStats2, AReadErrorEmptiesTheResultsAndLeavesTheWindowUsable) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats2 window(t.app);
    Mark(window, {5});
    Press(window, ProcessCommand);
    ASSERT_EQ(window.LstResults->count(), 10);
    // The file's bytes are kept before it is removed, so that the same database can be put back
    // after the error.
    const QByteArray bytes = [&] {
        QFile file(t.app.lottery.DatabasePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QFile::remove(t.app.lottery.DatabasePath);
    Press(window, ProcessCommand);
    EXPECT_EQ(t.messages.numbers().last(), 10096);
    // The ten matches of the earlier run must not stay in view after a failed read, since they
    // would pass for its result.
    EXPECT_EQ(window.LstResults->count(), 0);
    EXPECT_EQ(window.LbMatch->text(), "?");
    EXPECT_FALSE(window.LstResults->isHidden());
    EXPECT_TRUE(window.HideLst1->isHidden());

    QFile file(t.app.lottery.DatabasePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // No number is marked again here: the mark on 5 survived the error, so Process finds the same
    // ten matches.
    Press(window, ProcessCommand);
    EXPECT_EQ(window.LstResults->count(), 10);
}

TEST(FrmStats2, LinesPastDrawTenThousandKeepTheirRecords) {
    // More than ten thousand draws give the draw numbers five digits, which makes the line text
    // wider than in the other tests.
    StatsTest t(10030);
    t.app.range = {10020, 10039, QString()};  // i = 10010..10029, draw numbers 10011..10030
    FrmStats2 window(t.app);
    Mark(window, {20});  // i % 40 from 14 to 19: i = 10014..10019, records 10024..10029
    Press(window, ProcessCommand);
    ASSERT_EQ(window.LstResults->count(), 6);
    EXPECT_TRUE(window.LstResults->item(0)->text().startsWith(" # 10015\t"));
    // The first match has no earlier one in the range, so its skip counts from the range's start:
    // records 10020 to 10023, four draws.
    EXPECT_TRUE(window.LstResults->item(0)->text().endsWith("\t4"));
    EXPECT_EQ(window.LstResults->item(0)->data(Qt::UserRole).toInt(), 10024);
    window.LstResults_Click(0);
    EXPECT_EQ(t.statusBar.tips(), DrawText(10014));
    // The written-out text also checks the helper: 10014 % 40 is 14, so the numbers are 15 to 20.
    EXPECT_EQ(t.statusBar.tips(), "15 16 17 18 19 20  {49}");
}

TEST(FrmStats2, IsRegisteredForTheStatisticsCommand) {
    UiWindowFactory factory;
    RegisterStatisticsWindows(factory);
    EXPECT_TRUE(factory.has("FrmStats2"));
}
