// The statistics sample dialog on databases made in the test.
#include "statistics/ui/FrmSelStats.h"

#include "core/ui/link_button.h"
#include "core/ui/ui_window_factory.h"
#include "statistics/ui/statistics_window_registry.h"
#include "core/ui/window_look.h"
#include "databases/database_windows.h"
#include "statistics/ui/statistics_ui_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The name must be the object name of a QLabel in the window, because the lookup's result is
// dereferenced at once.
QString Text(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

}  // namespace

TEST(FrmSelStats, ShowsTheDefaultSampleAndThePane) {
    struct Case {
        int draws;
        QString total;
        int first;
    };
    // The default sample is the last 50 draws, or every draw where there are no more than 50. With
    // 191 draws the records run from 10 to 200, so the sample starts at 200 - 50 + 1 = 151.
    for (const Case& c : {Case{49, "49  {All draws}", 10}, Case{50, "50  {All draws}", 10},
                          Case{191, "50  {default value}", 151}}) {
        StatsTest t(c.draws);
        FrmSelStats window(t.app);
        EXPECT_EQ(window.windowTitle(), "Stats - Indicate database sample");
        EXPECT_EQ(Text(&window, "LbTotal"), c.total);
        EXPECT_EQ(window.sample(), (StatsSample{c.first, t.app.lottery.LastRecord}));
        // The result reads as cancelled from the start; a successful Load is what changes it.
        EXPECT_TRUE(window.windowResult().DialogCancelled);
        EXPECT_FALSE(window.LbSequence->isVisibleTo(&window));  // one draw a day
        EXPECT_FALSE(window.LstSetup->isEnabled());
        EXPECT_EQ(window.commands()->button(3)->text(), "Load");
    }
    StatsTest t(60);
    FrmSelStats window(t.app);
    // Records 10 to 69 hold the 60 draws, so the default sample starts at 69 - 50 + 1 = 20. The
    // draws are a week apart from January 3, 2026, which puts the eleventh 70 days later.
    EXPECT_TRUE(Text(&window, "LbStart").contains("March 14, 2026"));  // record 20, draw 11 of 60
    EXPECT_TRUE(window.Backgrnd->text().contains("Total draws  : 60"));
}

TEST(FrmSelStats, ListsScenariosWithinTheDatabaseAndAppliesThem) {
    StatsTest t(60);  // LastRecord 69
    // The second line ends at record 300, past LastRecord, and is left out of the list. That is
    // why "Last twenty" becomes item 1 and three lines remain.
    writeBytes(t.cs(), "3 00010 00029 First twenty\r\n"
                       "3 00010 00300 Too far\r\n"
                       "6 00020 00039 Last twenty\r\n"
                       "5 00010 00010 Last one\r\n");
    FrmSelStats window(t.app);
    ASSERT_EQ(window.LstSetup->count(), 3);
    EXPECT_TRUE(window.LstSetup->isEnabled());
    EXPECT_EQ(window.LstSetup->item(1)->text(), "Last twenty");

    // Records 20 to 39 are 20 draws, so the sample becomes 69 - 20 + 1 = 50 to 69.
    window.LstSetup_Click(window.LstSetup->item(1));  // the stored length ending at the last draw
    EXPECT_EQ(window.sample(), (StatsSample{50, 69}));
    EXPECT_EQ(Text(&window, "LbTotal"), "20");
    window.LstSetup_Click(window.LstSetup->item(2));
    EXPECT_EQ(window.sample(), (StatsSample{69, 69}));
    window.Img_Click(3);  // a sample of one draw is refused
    EXPECT_EQ(t.messages.numbers(), QList<int>{10038});
    EXPECT_TRUE(window.isVisible() || window.result() == 0);
    // A refused Load leaves the result cancelled, so a caller does not take the sample of one
    // draw.
    EXPECT_TRUE(window.windowResult().DialogCancelled);

    window.Img_Click(1);  // Reset
    EXPECT_EQ(window.sample(), (StatsSample{20, 69}));
    EXPECT_EQ(Text(&window, "LbTotal"), "50  {default value}");
    // This scenario is applied with its stored records, 10 to 29, and is not moved to the end of
    // the database.
    window.LstSetup_Click(window.LstSetup->item(0));
    window.Img_Click(3);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.windowResult().sample, (StatsSample{10, 29}));
    // Load hands the sample over twice: in the window's result and in the range that the
    // application state carries.
    EXPECT_EQ(t.app.range.RangeFirstRecord, 10);
    EXPECT_EQ(t.app.range.RangeLastRecord, 29);
}

TEST(FrmSelStats, ADamagedScenarioFileKeepsWhatWasRead) {
    StatsTest t(60);
    // The letter inside the second line's first record makes that line unreadable. The line before
    // it stays in the list, and the error is reported once.
    writeBytes(t.cs(), "3 00010 00029 Good\r\n3 000x0 00029 Bad\r\n");
    FrmSelStats window(t.app);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10104});
    EXPECT_EQ(window.LstSetup->count(), 1);
}

TEST(FrmSelStats, SetupClosedWithoutAChoiceTakesEveryDraw) {
    StatsTest t(100);
    // The answer plays the part of the setup dialog. It also checks that the mode arrives both as
    // the argument and in the application's range.
    t.windows.answer(Windows::FrmDateSetup, [](AppState& app, DateSetupMode mode) {
        EXPECT_EQ(mode, DateSetupMode::Stats);
        EXPECT_EQ(app.range.DateSetupMode, "Stats");
        return RecordRange{};
    });
    FrmSelStats window(t.app);
    EXPECT_EQ(window.sample(), (StatsSample{60, 109}));
    window.Img_Click(2);
    // An empty range widens the sample from the default 60 to 109 to the whole database, 10 to
    // 109. Only the sample changes; the dialog's result stays cancelled until Load.
    EXPECT_EQ(window.sample(), (StatsSample{10, 109}));
    EXPECT_EQ(Text(&window, "LbTotal"), "100  {All draws}");
    EXPECT_TRUE(window.windowResult().DialogCancelled);

    t.windows.answer(Windows::FrmDateSetup, [](AppState&, DateSetupMode) { return RecordRange{30, 39}; });
    window.Img_Click(2);
    EXPECT_EQ(window.sample(), (StatsSample{30, 39}));
    window.Img_Click(3);  // exactly ten records
    EXPECT_FALSE(window.windowResult().DialogCancelled);
}

TEST(FrmSelStats, ClosingErasesCheckResultsAndTheBetPoolButKeepsItsPath) {
    StatsTest t(60);
    // These values are set before the window opens so that the expectations below can tell what
    // closing clears from what it leaves.
    t.app.checks.reset(1, 5);
    t.app.files.BetPoolFilePath = t.path("Pool/Mine.bpl");
    t.app.files.PlayerCount = 4;
    SampleChoice choice;
    {
        FrmSelStats window(t.app);
        window.reject();
        // The choice is copied out because the window is destroyed at the end of this block.
        choice = window.windowResult();
    }
    EXPECT_FALSE(t.app.checks.holdsResult());
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    EXPECT_EQ(t.app.files.BetPoolFilePath, t.path("Pool/Mine.bpl"));
    EXPECT_TRUE(choice.DialogCancelled);
}

TEST(FrmSelStats, TwoDrawLotteryShowsTheDrawSequence) {
    StatsTest t(20, QStringLiteral("2064901000000002"));
    t.app.settings.DrawSequence = 2;
    FrmSelStats window(t.app);
    EXPECT_TRUE(window.LbSequence->isVisibleTo(&window));
    EXPECT_EQ(window.LbSequence->text(), "Only second draw");
    // The script changes the setting while the setup window would be open. The label must
    // therefore read the setting again after the click.
    t.windows.scripts.insert("FrmSetup", [](AppState& app) { app.settings.DrawSequence = 3; });
    window.LbSequence->click();
    EXPECT_EQ(window.LbSequence->text(), "Both draws");
}

TEST(FrmSelStats, ADatabaseWithoutDrawsShowsNotApplicable) {
    StatsTest t(0);
    FrmSelStats window(t.app);
    EXPECT_EQ(Text(&window, "LbStart"), "n/a");
    EXPECT_EQ(Text(&window, "LbTotal"), "0");
    EXPECT_TRUE(window.Backgrnd->text().contains("n/a"));
    // With no draws there is no sample to load, and Load refuses with the same message as for a
    // sample of one draw.
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10038});
}

TEST(FrmSelStats, TheStatisticsWindowsAreRegistered) {
    UiWindowFactory factory;
    RegisterStatisticsWindows(factory);
    for (const char* name : {"FrmSelStats", "FrmStats1", "FrmGraphSetup", "FrmColor", "FrmPrintStats"})
        EXPECT_TRUE(factory.has(QLatin1String(name))) << name;
}
