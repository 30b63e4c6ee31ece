#pragma once

class UiWindowFactory;

// Every subsystem's windows, each registered by its own subsystem.
void RegisterProgramWindows(UiWindowFactory& factory);
