#pragma once

class CommandRegistry;

// The chain of the win files (Pool menu).
void RegisterMoneyCommands(CommandRegistry& registry);
