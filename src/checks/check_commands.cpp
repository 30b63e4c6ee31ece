#include "checks/check_commands.h"

#include "checks/check_windows.h"
#include "core/command_context.h"
#include "core/command_registry.h"

namespace {

void ticketsCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    const bool asked = c.askKenoNumbers();
    c.resetToolbarLook();
    if (!asked)
        return;
    c.open(Windows::FrmSngCheck);
}

void poolCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    c.resetToolbarLook();
    c.open(Windows::FrmPoolCheck);
}

}  // namespace

void RegisterCheckCommands(CommandRegistry& registry) {
    registry.add("mnu1a1", ticketsCheck);
    registry.add("mnu1a3", poolCheck);
}
