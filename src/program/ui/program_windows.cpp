#include "program/ui/program_windows.h"

#include "core/ui/core_windows.h"

void RegisterProgramWindows(UiWindowFactory& factory) {
    RegisterCoreWindows(factory);
}
