/*
 * Ties the pool menu items to chains of windows in which a step runs only if the one before it
 * succeeded. A chooser makes a pool current, and the tests after it read that pool's player count
 * and path from c.app.files, so they cannot come before it. Each chain first resets the toolbar's
 * look.
 */
#include "pools/pool_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/texts.h"
#include "pools/pool_windows.h"

#include <QFileInfo>

namespace {

// The chosen bet pool must have players (message 10013).
bool poolHasPlayers(CommandContext& c) {
    if (c.app.files.PlayerCount != 0)
        return true;
    ShowMessage(c.app, 10013, {.before = QFileInfo(c.app.files.BetPoolFilePath).fileName()});
    return false;
}

// The wheel pool chooser, again until the pool chosen has players (message 10165).
bool chooseWheelPoolWithPlayers(CommandContext& c) {
    for (;;) {
        // Cancelling the chooser is the one way out without a pool; an empty pool brings the
        // message and then the chooser again.
        if (!c.open(Windows::FrmWPSelect))
            return false;
        if (c.app.files.PlayerCount != 0)
            return true;
        ShowMessage(c.app, 10165);
    }
}

// The bet pool chooser, then (when asked) the players test and the free-space test, then the
// editor.
void betPoolEditor(CommandContext& c, const WindowKey<>& editor, bool needsPlayers) {
    c.resetToolbarLook();
    // The order matters: guardSpace gets the path of the pool just chosen, and a cancelled chooser
    // or a failed test opens no editor.
    if (c.open(Windows::FrmBPSelect) && (!needsPlayers || poolHasPlayers(c)) &&
        c.guardSpace(2, c.app.files.BetPoolFilePath))
        c.open(editor);
}

void wheelPoolEditor(CommandContext& c, const WindowKey<>& editor) {
    c.resetToolbarLook();
    if (chooseWheelPoolWithPlayers(c) && c.guardSpace(2, c.app.files.WheelPoolFilePath))
        c.open(editor);
}

void newBetPool(CommandContext& c) {
    c.resetToolbarLook();
    c.open(Windows::FrmBPNew);
}

void convertBetPools(CommandContext& c) {
    c.resetToolbarLook();
    c.open(Windows::FrmBPConvert);
}

void addWheelPoolPlayers(CommandContext& c) {
    c.resetToolbarLook();
    // There is no players test here, so a pool that is still empty can get its first players.
    if (c.open(Windows::FrmWPSelect) && c.guardSpace(2, c.app.files.WheelPoolFilePath))
        c.open(Windows::FrmWPAdd);
}

}  // namespace

void RegisterPoolCommands(CommandRegistry& registry) {
    registry.add("mnu1d1a", [](CommandContext& c) { betPoolEditor(c, Windows::FrmBPAdd, false); });
    registry.add("mnu1d1b", [](CommandContext& c) { betPoolEditor(c, Windows::FrmBPNum, true); });
    registry.add("mnu1d1c", [](CommandContext& c) { betPoolEditor(c, Windows::FrmBPEdit, true); });
    // Both administrator items open the same window, which tells the kind of pool from the paths.
    registry.add("mnu1d1d", [](CommandContext& c) { betPoolEditor(c, Windows::FrmAdmin, true); });
    registry.add("mnu1d1e", newBetPool);
    registry.add("mnu1d1f", convertBetPools);
    registry.add("mnu1d2a", addWheelPoolPlayers);
    registry.add("mnu1d2b", [](CommandContext& c) { wheelPoolEditor(c, Windows::FrmWPEdit); });
    registry.add("mnu1d2c", [](CommandContext& c) { wheelPoolEditor(c, Windows::FrmAdmin); });
}
