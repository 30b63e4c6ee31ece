#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of statistics/statistics_windows.h.
void RegisterStatisticsWindows(UiWindowFactory& factory);
