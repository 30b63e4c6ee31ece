/*
 * Fills the window factory by passing it to the registration function of each subsystem in turn,
 * core first and money last. A further subsystem with windows of its own needs its include and
 * call here.
 */
#include "program/ui/program_windows.h"

#include "checks/ui/check_window_registry.h"
#include "core/ui/core_window_registry.h"
#include "databases/ui/database_window_registry.h"
#include "money/ui/money_window_registry.h"
#include "picks/ui/pick_window_registry.h"
#include "pools/ui/pool_window_registry.h"
#include "statistics/ui/statistics_window_registry.h"
#include "wheels/ui/wheel_window_registry.h"

void RegisterProgramWindows(UiWindowFactory& factory) {
    RegisterCoreWindows(factory);
    RegisterDatabaseWindows(factory);
    RegisterPoolWindows(factory);
    RegisterCheckWindows(factory);
    RegisterStatisticsWindows(factory);
    RegisterPickWindows(factory);
    RegisterWheelWindows(factory);
    RegisterMoneyWindows(factory);
}
