/*
 * Binds six menu item names to small handlers in a command registry, each handler receiving the
 * context of the command that runs it. Three of them only open a window. The settings reset is not
 * registered here; it is a plain function that asks its question and hands the answer back to its
 * caller.
 */
#include "core/main_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/help.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/window_names.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

namespace {

void loadDatabase(CommandContext& c) {
    try {
        c.openSelectionWindow();
    } catch (const RuntimeError&) {
        // The selection window reports its own errors; nothing more is said here.
    }
}

void showLocation(CommandContext& c) {
    ShowMessage(c.app, 10079,
                {.after = c.app.folders.ProgramFolder, .buttons = MsgBox::IconInformation, .beep = false});
}

void preferences(CommandContext& c) { c.open(Windows::FrmSetup); }

void help(CommandContext& c) {
    c.beforeWindow();
    ShowHelp(c.app);
}

void about(CommandContext& c) { c.open(Windows::FrmAbout); }
void otherProducts(CommandContext& c) { c.open(Windows::FrmProducts); }

}  // namespace

bool AskAndResetSettings(AppState& app) {
    const int answer = ShowMessage(app, 10175,
                                   {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    // Any answer other than Yes leaves the settings untouched, and the second button is the
    // default, so a bare Enter resets nothing.
    if (answer != MsgBox::YesPressed)
        return false;
    ResetSettings(app);
    return true;
}

void RegisterMainCommands(CommandRegistry& registry) {
    registry.add("mnu0a", loadDatabase);
    registry.add("mnu0b", showLocation);
    registry.add("mnu2a", preferences);
    registry.add("mnu3a", help);
    registry.add("mnu3b", about);
    registry.add("mnu3c", otherProducts);
}
