#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of picks/pick_windows.h.
void RegisterPickWindows(UiWindowFactory& factory);
