/*
 * Looks up the default printer and opens print jobs by name.
 */
#include "core/ui/program_printer.h"

#include "core/app_state.h"
#include "platform/printer_query.h"

QString InstalledPrinterName(const AppState& app) {
    // A null printer service also gives an empty name.
    return app.services.printers ? app.services.printers->defaultPrinterName() : QString();
}

std::unique_ptr<PrintSurface> OpenPrintJob(const QString& printerName) {
    auto surface = std::make_unique<PrinterSurface>(printerName);
    // Returning null here also destroys the invalid surface.
    if (!surface->isValid())
        return nullptr;
    return surface;
}
