/*
 * Binds the key mnu1d3 to a handler that opens FrmWin only after opening FrmSelWin and the
 * guardSpace call both succeed.
 */
#include "money/money_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "money/money_windows.h"

namespace {

void winFiles(CommandContext& c) {
    c.resetToolbarLook();
    if (c.open(Windows::FrmSelWin) && c.guardSpace(2, c.app.files.WinFilePath))
        c.open(Windows::FrmWin);
}

}  // namespace

void RegisterMoneyCommands(CommandRegistry& registry) { registry.add("mnu1d3", winFiles); }
