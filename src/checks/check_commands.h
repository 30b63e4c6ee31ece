#pragma once

class CommandRegistry;

// The chains of the one-time tickets check and the bet pool check (Check menu).
void RegisterCheckCommands(CommandRegistry& registry);
