/*
 * Binds the Statistics menu commands to their chains of windows. Each command first passes a guard
 * on the database and its draws, then resets the toolbar look, then asks for the sample, and opens
 * its analysis window only if the sample dialog lets the chain go on.
 */
#include "statistics/statistics_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "statistics/statistics_windows.h"

#include <optional>

namespace {

// The sample dialog, then the analysis when the dialog's own result says it was left with Load.
void sampleThenAnalysis(CommandContext& c, const WindowKey<>& window) {
    const std::optional<SampleChoice> sample = c.openWindow(Windows::FrmSelStats);
    if (sample && ChainGoesOn(*sample))
        c.open(window);
}

void analysis(CommandContext& c, const WindowKey<>& window) {
    // A failed guard ends the command before the toolbar look changes or a window opens.
    if (!c.guardDatabaseAndDraws(10038))
        return;
    c.resetToolbarLook();
    sampleThenAnalysis(c, window);
}

// The skipping-habit table needs ten draws.
void skippingHabit(CommandContext& c) {
    if (!c.guardDatabaseAndTenDraws(true))
        return;
    c.resetToolbarLook();
    sampleThenAnalysis(c, Windows::FrmStats3);
}

}  // namespace

void RegisterStatisticsCommands(CommandRegistry& registry) {
    registry.add("mnu1e1a", [](CommandContext& c) { analysis(c, Windows::FrmStats1); });
    registry.add("mnu1e1b", [](CommandContext& c) { analysis(c, Windows::FrmStats2); });
    registry.add("mnu1e2a", [](CommandContext& c) { analysis(c, Windows::FrmStats4); });
    registry.add("mnu1e2b", [](CommandContext& c) { analysis(c, Windows::FrmStats5); });
    registry.add("mnu1e2c", [](CommandContext& c) { analysis(c, Windows::FrmStats6); });
    // Registered directly, without the shared analysis chain, because this command has a guard of
    // its own.
    registry.add("mnu1e3", skippingHabit);
}
