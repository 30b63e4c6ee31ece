#pragma once

class CommandRegistry;

// The chains of the Pool menu's bet pool and wheel pool items.
void RegisterPoolCommands(CommandRegistry& registry);
