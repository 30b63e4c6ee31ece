#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of wheels/wheel_windows.h.
void RegisterWheelWindows(UiWindowFactory& factory);
