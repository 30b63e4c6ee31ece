#pragma once

#include "platform/ui/printer_surface.h"

#include <memory>

struct AppState;

// The surface of the program's printer (app.settings.PrinterName). With no printer (an empty
// name, text 16, or no printer installed) shows message 10176 and gives nothing.
std::unique_ptr<PrinterSurface> OpenProgramPrinter(AppState& app);
