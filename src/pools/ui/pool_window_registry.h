#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of pools/pool_windows.h.
void RegisterPoolWindows(UiWindowFactory& factory);
