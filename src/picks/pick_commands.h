#pragma once

class CommandRegistry;

// The chains of the Pick menu and of the pick files check (Check menu).
void RegisterPickCommands(CommandRegistry& registry);
