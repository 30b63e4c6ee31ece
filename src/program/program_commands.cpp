/*
 * Collects the menu commands of the program's subsystems by passing one registry to each
 * subsystem's register function in turn. ProgramCommands does this with a new registry and returns
 * it by value, so the caller owns the result.
 */
#include "program/program_commands.h"

#include "checks/check_commands.h"
#include "core/main_commands.h"
#include "databases/database_commands.h"
#include "money/money_commands.h"
#include "picks/pick_commands.h"
#include "pools/pool_commands.h"
#include "statistics/statistics_commands.h"
#include "wheels/wheel_commands.h"

void RegisterProgramCommands(CommandRegistry& registry) {
    RegisterMainCommands(registry);
    RegisterDatabaseCommands(registry);
    RegisterPoolCommands(registry);
    RegisterCheckCommands(registry);
    RegisterStatisticsCommands(registry);
    RegisterPickCommands(registry);
    RegisterWheelCommands(registry);
    RegisterMoneyCommands(registry);
}

CommandRegistry ProgramCommands() {
    CommandRegistry registry;
    RegisterProgramCommands(registry);
    return registry;
}
