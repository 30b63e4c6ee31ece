#pragma once

#include "platform/ui/printer_surface.h"

#include <memory>

struct AppState;

// The installed default printer's name as the printer layer gives it; empty when no printer is
// installed. "No printer" is this state of its own, never a comparison with the text shown for it.
QString InstalledPrinterName(const AppState& app);

// A print job on the printer of that name (a full path ending in ".pdf" prints into that file);
// nothing when no such printer can be opened.
std::unique_ptr<PrintSurface> OpenPrintJob(const QString& printerName);
