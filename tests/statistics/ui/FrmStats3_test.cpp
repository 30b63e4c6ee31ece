// The skipping-habit window: the board, Process, the list, the chart and its scroll bar, Reset,
// Setup, Print and a read error.
#include "statistics/ui/FrmStats3.h"

#include "core/settings.h"
#include "core/status_bar.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "statistics/ui/statistics_window_registry.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The numbers s+1..s+6 of the fixture's draws (s = 0..39 and again): 7 comes out in records 11
// to 16 and 51 to 56, so it skipped no record ten times and 34 records once.
struct SkipTest : StatsTest {
    SkipTest() : StatsTest(60) { app.range = {10, 69, QString()}; }
};

void AnswerPrint(SkipTest& t, StatsPrintRequest& printed, int& prints) {
    t.windows.answer(Windows::FrmPrintStats, [&printed, &prints](AppState&, const StatsPrintRequest& request) {
        printed = request;
        ++prints;
        return NoResult();
    });
}

}  // namespace

TEST(FrmStats3, ProcessListsTheSkipsOfTheChosenNumberAndScrollsWithoutReadingAgain) {
    SkipTest t;
    FrmStats3 window(t.app);
    EXPECT_EQ(window.windowTitle(), "Stats - Skipping habit table for  Lotto 6/49 (60 draws)");
    EXPECT_TRUE(window.N[48]->isEnabled());
    EXPECT_FALSE(window.N[49]->isEnabled());  // 50 is past the highest number
    EXPECT_EQ(window.N[6]->accessibleName(), "7");
    EXPECT_EQ(window.LbMax->text(), "?");

    window.Img_Click(FrmStats3::Process);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10136});
    EXPECT_EQ(window.compilations(), 0);

    window.N[2]->click();
    window.N[6]->click();
    EXPECT_EQ(window.chosenNumber(), 7);
    window.commands()->button(FrmStats3::Process)->click();
    EXPECT_EQ(window.compilations(), 1);
    ASSERT_EQ(window.LstSkip->count(), 35);
    EXPECT_EQ(window.LstSkip->item(0)->text(), "{ 0 }\t10");
    EXPECT_EQ(window.LstSkip->item(34)->text(), "{ 34 }\t1");
    EXPECT_EQ(window.LbMax->text(), "34");
    EXPECT_EQ(window.LbStatus->text(), "100 %");
    EXPECT_EQ(window.ScaleNum.at(0)->text(), "0");
    EXPECT_EQ(window.ScaleNum.at(1)->text(), "1");  // 10 / 0.75 / 9 = 1.48
    EXPECT_EQ(window.ScaleNum.at(9)->text(), "13");
    EXPECT_EQ(window.HScroll1->maximum(), 35);
    EXPECT_EQ(window.Display->drawing().labels.size(), 25);
    EXPECT_EQ(window.Display->drawing().boxes.size(), 1);  // only skip 0 in view has a count
    EXPECT_TRUE(window.Display->accessibleDescription().startsWith("0: 10, 1: 0"));

    window.HScroll1->setValue(11);
    EXPECT_EQ(window.Display->drawing().labels.first().text, "10");
    EXPECT_EQ(window.Display->drawing().boxes.size(), 1);  // skip 34
    EXPECT_EQ(window.compilations(), 1);
}

// A small largest count: the scale keeps the values it computes (whole parts 0 0 0 0 0 0 1 1 1)
// and shows each one once, where it first reaches it.
TEST(FrmStats3, TheScaleShowsEachValueOnce) {
    SkipTest t;
    FrmStats3 window(t.app);
    window.N[0]->click();  // 1 comes out in records 10 and 50 only: one skip, the largest count 1
    window.commands()->button(FrmStats3::Process)->click();
    ASSERT_EQ(window.LbMax->text(), "39");
    QStringList scale;
    for (const QLabel* label : window.ScaleNum)
        scale << label->text();
    EXPECT_EQ(scale, QStringList({"0", "", "", "", "", "", "", "1", "", ""}));
}

TEST(FrmStats3, PrintHandsOverTheProcessedNumberAndItsTable) {
    SkipTest t;
    FrmStats3 window(t.app);
    StatsPrintRequest printed;
    int prints = 0;
    AnswerPrint(t, printed, prints);
    window.Img_Click(FrmStats3::Print);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10106});
    EXPECT_EQ(prints, 0);

    window.N_Click(7);
    window.Img_Click(FrmStats3::Process);
    window.N_Click(12);  // chosen after processing: the table is still that of 7
    window.Img_Click(FrmStats3::Print);
    ASSERT_EQ(prints, 1);
    EXPECT_EQ(printed.report, 3);
    EXPECT_EQ(printed.orderText, "7");
    ASSERT_EQ(printed.labels.size(), 35);
    EXPECT_EQ(printed.labels.first(), "{ 0 }");
    EXPECT_EQ(printed.counts.first(), "10");
    EXPECT_EQ(printed.counts.last(), "1");
    ASSERT_TRUE(printed.skips);
    EXPECT_EQ(printed.skips->ChosenNumber, 7);
    EXPECT_EQ(printed.skips->CountTable.size(), 35);
    EXPECT_EQ(printed.skips->CountTable.first(), 10);
}

TEST(FrmStats3, ResetEmptiesTheDisplayAndSetupRedrawsOrWaitsForTheNextProcess) {
    SkipTest t;
    FrmStats3 window(t.app);
    window.N_Click(49);  // the bonus number of every draw, counted with the option in force
    window.Img_Click(FrmStats3::Process);
    ASSERT_EQ(window.LstSkip->count(), 1);
    EXPECT_EQ(window.LstSkip->item(0)->text(), "{ 0 }\t59");

    // A new look is drawn from the table; a new option waits for Process.
    t.windows.answer(Windows::FrmGraphSetup, [](AppState& app, int option) {
        SetSetting(app, Setting::Stats2Setup, "10000000000000255");  // black background, red bars
        app.lottery.SavedExtraOption = 2;
        return GraphSetupResult{.optionAtOpening = option, .option = 2, .DialogCancelled = false};
    });
    window.Img_Click(FrmStats3::Setup);
    EXPECT_EQ(window.compilations(), 1);
    EXPECT_EQ(window.Display->drawing().background, 0u);
    ASSERT_EQ(window.Display->drawing().boxes.size(), 1);
    EXPECT_EQ(window.Display->drawing().boxes.first().colour, 255u);
    EXPECT_EQ(window.LstSkip->count(), 1);

    window.Img_Click(FrmStats3::Process);
    EXPECT_EQ(window.compilations(), 2);
    EXPECT_EQ(window.LstSkip->count(), 0);  // 49 is never a regular number of the fixture
    EXPECT_EQ(window.LbMax->text(), "0");

    window.N_Click(7);
    window.Img_Click(FrmStats3::Process);
    ASSERT_EQ(window.LstSkip->count(), 35);
    window.Img_Click(FrmStats3::Reset);
    EXPECT_EQ(window.chosenNumber(), 0);
    EXPECT_EQ(window.LbMax->text(), "?");
    EXPECT_EQ(window.LbStatus->text(), "0 %");
    EXPECT_EQ(window.LstSkip->count(), 0);
    EXPECT_EQ(window.ScaleNum.at(5)->text(), "?");
    EXPECT_TRUE(window.Display->drawing().labels.isEmpty());
    window.Img_Click(FrmStats3::Setup);  // the table is kept but no longer shown
    EXPECT_TRUE(window.Display->drawing().labels.isEmpty());
    window.Img_Click(FrmStats3::Print);
    EXPECT_EQ(t.messages.numbers().last(), 10106);
    window.Img_Click(FrmStats3::Process);
    EXPECT_EQ(t.messages.numbers().last(), 10136);
}

TEST(FrmStats3, AReadErrorEmptiesTheResultsAndLeavesTheWindowUsable) {
    SkipTest t;
    FrmStats3 window(t.app);
    window.N_Click(7);
    window.Img_Click(FrmStats3::Process);
    ASSERT_EQ(window.LstSkip->count(), 35);
    const QByteArray bytes = [&] {
        QFile file(t.app.lottery.DatabasePath);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QFile::remove(t.app.lottery.DatabasePath);
    window.Img_Click(FrmStats3::Process);
    EXPECT_EQ(t.messages.numbers().last(), 10096);
    EXPECT_EQ(window.LstSkip->count(), 0);
    EXPECT_EQ(window.LbMax->text(), "?");
    EXPECT_TRUE(window.Display->drawing().labels.isEmpty());
    EXPECT_TRUE(window.Display->isVisibleTo(&window));

    writeBytes(t.app.lottery.DatabasePath, bytes);
    window.Img_Click(FrmStats3::Process);
    EXPECT_EQ(window.LstSkip->count(), 35);
}

TEST(FrmStats3, IsRegisteredAndClosingEmptiesTheStatusBox) {
    UiWindowFactory factory;
    RegisterStatisticsWindows(factory);
    EXPECT_TRUE(factory.has(QStringLiteral("FrmStats3")));

    SkipTest t;
    FrmStats3 window(t.app);
    t.app.services.statusBar->setTips("something");
    window.reject();
    EXPECT_TRUE(t.app.services.statusBar->tips().isEmpty());
}
