#pragma once

class CommandRegistry;
struct AppState;

// The commands of the File, Setup and Help menus that the core owns: the selection window, the
// program's location, the preferences, the help, About and the other products. The main
// window adds its own (close, language, reset, tray).
void RegisterMainCommands(CommandRegistry& registry);

// The reset of the Setup menu: asks message 10175 (No by default) and resets the settings; true
// when the user said Yes.
bool AskAndResetSettings(AppState& app);
