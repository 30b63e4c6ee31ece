#pragma once

class UiWindowFactory;

// Registers the windows of this subsystem with the program's window factory, each under its
// key of databases/database_windows.h.
void RegisterDatabaseWindows(UiWindowFactory& factory);
