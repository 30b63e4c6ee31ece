#pragma once

#include "core/command_registry.h"

// Every subsystem's menu commands, each registered by its own subsystem.
void RegisterProgramCommands(CommandRegistry& registry);
// A registry holding them.
CommandRegistry ProgramCommands();
