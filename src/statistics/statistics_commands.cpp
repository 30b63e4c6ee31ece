#include "statistics/statistics_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "statistics/statistics_windows.h"

namespace {

void analysis(CommandContext& c, const WindowKey<>& window) {
    if (!c.guardDatabaseAndDraws(10038))
        return;
    c.resetToolbarLook();
    if (c.open(Windows::FrmSelStats))
        c.open(window);
}

// The skipping-habit table needs ten draws.
void skippingHabit(CommandContext& c) {
    if (!c.guardDatabaseAndTenDraws(true))
        return;
    c.resetToolbarLook();
    if (c.open(Windows::FrmSelStats))
        c.open(Windows::FrmStats3);
}

}  // namespace

void RegisterStatisticsCommands(CommandRegistry& registry) {
    registry.add("mnu1e1a", [](CommandContext& c) { analysis(c, Windows::FrmStats1); });
    registry.add("mnu1e1b", [](CommandContext& c) { analysis(c, Windows::FrmStats2); });
    registry.add("mnu1e2a", [](CommandContext& c) { analysis(c, Windows::FrmStats4); });
    registry.add("mnu1e2b", [](CommandContext& c) { analysis(c, Windows::FrmStats5); });
    registry.add("mnu1e2c", [](CommandContext& c) { analysis(c, Windows::FrmStats6); });
    registry.add("mnu1e3", skippingHabit);
}
