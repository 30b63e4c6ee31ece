// The odd and even window's Setup and list columns, and the number size window's panels, progress,
// pauses and first dates.
#include "statistics/ui/FrmStats4.h"
#include "statistics/ui/FrmStats5.h"
#include "statistics/ui/FrmStats6.h"

#include "core/settings.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "core/ui/list_tab_stops.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/ui/window_events.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A clock that notes every delay asked of it (and waits none).
struct RecordingClock : FakeClock {
    int delay(int milliseconds) const override {
        delays << milliseconds;
        return 0;
    }
    mutable QList<int> delays;
};

QString Text(const QWidget& window, const char* name) { return window.findChild<QLabel*>(QLatin1String(name))->text(); }

}  // namespace

TEST(FrmStats4, SetupRedrawsOrReadsAgainWhenTheOptionChanged) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats4 window(t.app);
    ProcessEventsUntil([&] { return window.computations() >= 1; });
    ASSERT_EQ(window.LstSummary->count(), 8);  // the bonus counted: N = 7

    t.windows.answer(Windows::FrmGraphSetup, [](AppState& app, int option) {
        SetSetting(app, Setting::Stats3Setup, "10000000000000255");  // black background, red bars
        return GraphSetupResult{.optionAtOpening = option, .option = option, .DialogCancelled = false};
    });
    window.VScroll1->setValue(5);
    window.CmdSetup->click();
    EXPECT_EQ(window.computations(), 1);
    EXPECT_EQ(window.VScroll1->value(), 1);
    EXPECT_EQ(window.Display->drawing().background, 0u);
    EXPECT_EQ(window.Display->drawing().boxes.first().colour, 255u);
    EXPECT_EQ(window.ScDate.first()->text(), "01/03/2026");

    // A new option: the sample is read again with it.
    t.windows.answer(Windows::FrmGraphSetup, [](AppState& app, int option) {
        app.lottery.SavedExtraOption = 2;
        return GraphSetupResult{.optionAtOpening = option, .option = 2, .DialogCancelled = false};
    });
    window.CmdSetup->click();
    ProcessEventsUntil([&] { return window.computations() >= 2; });
    EXPECT_EQ(window.LstSummary->count(), 7);  // N = 6
    EXPECT_EQ(window.ScDate.first()->text(), "01/03/2026");

    // Closed without a choice: only a redraw.
    t.windows.typedScripts.clear();
    window.CmdSetup->click();
    EXPECT_EQ(window.computations(), 2);
}

TEST(FrmStats4, TheListAlignsItsColumnsAtTwoTabStops) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats4 odd(t.app);
    const QList<qreal> stops = ListTabStops(odd.LstSummary);
    ASSERT_EQ(stops.size(), 2);
    EXPECT_GT(stops.first(), 0);
    EXPECT_NEAR(stops.last() / stops.first(), 78.0 / 40.0, 1e-9);
    FrmStats6 sums(t.app);
    EXPECT_TRUE(ListTabStops(sums.LstSummary).isEmpty());  // the sums list has none
}

TEST(FrmStats5, ShowsTheFirstDatesAtLoadAndPausesByTheClock) {
    StatsTest t(60);
    t.app.range = {12, 69, QString()};
    RecordingClock clock;
    t.app.services.clock = &clock;
    FrmStats5 window(t.app);
    EXPECT_EQ(window.computations(), 0);
    EXPECT_EQ(window.ScDate.first()->text(), "01/17/2026");  // record 12
    EXPECT_EQ(window.ScDate.last()->text(), "03/21/2026");   // record 21
    EXPECT_EQ(window.windowTitle(), "Stats - Distribution by number's size for  Lotto 6/49 (58 draws)");
    EXPECT_EQ(Text(window, "Label1"), "Select a line to display a graph of occurence per date");
    EXPECT_EQ(Text(window, "Label2"), "Select a block of numbers...");
    EXPECT_EQ(Text(window, "Label3"), "Processing  :");
    EXPECT_EQ(Text(window, "Label4"), "Processing, please wait !");
    EXPECT_EQ(Text(window, "Label5"), "Processing, please wait !");
    EXPECT_EQ(clock.delays, QList<int>{500});  // the first computation

    ProcessEventsUntil([&] { return window.computations() >= 1; });
    EXPECT_EQ(window.LbStatus->text(), "100 %");
    EXPECT_FALSE(window.findChild<QFrame*>("HideLst1")->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QFrame*>("HideLst2")->isVisibleTo(&window));
    EXPECT_TRUE(window.Display->isVisibleTo(&window));
    EXPECT_EQ(window.LstSummary->currentRow(), 0);
    EXPECT_EQ(clock.delays, QList<int>{500});  // selecting the first block by itself waits not

    // A block chosen by the user waits half a second; Setup waits 0.3 s and redraws.
    window.LstSummary->setCurrentRow(2);
    EXPECT_EQ(clock.delays, (QList<int>{500, 500}));
    EXPECT_EQ(window.Display->drawing().labels.first().text, " Total  =  0");  // 21 to 30: s + 6 < 21
    window.CmdSetup->click();
    EXPECT_EQ(clock.delays, (QList<int>{500, 500, 300}));
    EXPECT_EQ(window.computations(), 1);
    EXPECT_EQ(window.LstSummary->currentRow(), 2);
    EXPECT_EQ(window.Display->drawing().labels.size(), 10);
    t.app.services.clock = &t.clock;
}
