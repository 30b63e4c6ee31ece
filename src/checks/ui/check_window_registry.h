#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of checks/check_windows.h.
void RegisterCheckWindows(UiWindowFactory& factory);
