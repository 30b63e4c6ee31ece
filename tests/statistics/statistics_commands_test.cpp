// The Statistics commands' chains: the sample dialog, then the analysis.
#include "statistics/statistics_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "statistics/statistics_windows.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

// The analysis follows a sample left with Load, whatever chain ran before; it never follows a
// sample dialog closed without a choice, nor one that does not exist.
TEST(StatisticsCommands, TheAnalysisFollowsTheSampleDialogOnlyWhenItsResultSaysSo) {
    TestApp t;
    t.app.lottery.DatabasePath = t.path("Cdon649a.db");
    t.app.lottery.LastRecord = 39;
    t.app.lottery.LotteryType = 2;
    CommandRegistry registry;
    RegisterStatisticsCommands(registry);
    CommandContext context(t.app);

    registry.run(QStringLiteral("mnu1e2c"), context);  // no sample dialog: the chain stops there
    EXPECT_EQ(t.windows.opened.join(' '), "FrmSelStats");

    bool loaded = false;
    t.windows.answer(Windows::FrmSelStats, [&loaded](AppState&, NoArgument) { return SampleChoice{{10, 39}, !loaded}; });
    registry.run(QStringLiteral("mnu1e2c"), context);  // closed without a choice
    EXPECT_EQ(t.windows.opened.join(' '), "FrmSelStats FrmSelStats");
    loaded = true;
    registry.run(QStringLiteral("mnu1e2c"), context);
    registry.run(QStringLiteral("mnu1e3"), context);
    EXPECT_EQ(t.windows.opened.join(' '), "FrmSelStats FrmSelStats FrmSelStats FrmStats6 FrmSelStats FrmStats3");
}
