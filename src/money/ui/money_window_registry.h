#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of money/money_windows.h.
void RegisterMoneyWindows(UiWindowFactory& factory);
