#include "checks/check_commands.h"

#include "checks/check_windows.h"
#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/texts.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_windows.h"

namespace {

void ticketsCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    const std::optional<int> numbers = c.askKenoNumbers();
    c.resetToolbarLook();
    if (!numbers)
        return;
    c.open(Windows::FrmSngCheck, TicketNumbers{*numbers});
}

void poolCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    c.resetToolbarLook();
    const std::optional<ChainRequest> request = c.openWindow(Windows::FrmPoolCheck);
    if (!request || *request != ChainRequest::EditPool || c.app.files.BetPoolFilePath.isEmpty())
        return;
    // Every window of the check has closed. The pool check's Edit kept the pool; the share-out
    // window's request left only its path, and the pool is read again from it.
    if (c.app.files.PoolFileSize == 0) {
        try {
            LoadBetPool(c.app);
        } catch (const RuntimeError& error) {
            ShowErrorMessage(c.app, 10173, error);
            return;
        }
    }
    c.open(Windows::FrmBPEdit);
}

}  // namespace

void RegisterCheckCommands(CommandRegistry& registry) {
    registry.add("mnu1a1", ticketsCheck);
    registry.add("mnu1a3", poolCheck);
}
