#pragma once

class CommandContext;
class CommandRegistry;

// The chains of the Wheel menu and of the games check (Check menu).
void RegisterWheelCommands(CommandRegistry& registry);

// The wheel-file chooser; true when a wheel was chosen.
bool ChooseWheel(CommandContext& context);
