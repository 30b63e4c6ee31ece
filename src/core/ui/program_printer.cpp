#include "core/ui/program_printer.h"

#include "core/app_state.h"
#include "core/texts.h"
#include "platform/message_boxes.h"
#include "platform/printer_query.h"

std::unique_ptr<PrinterSurface> OpenProgramPrinter(AppState& app) {
    const QString name = app.settings.PrinterName;
    std::unique_ptr<PrinterSurface> surface;
    if (!name.isEmpty() && name != LoadText(app, 16))
        surface = std::make_unique<PrinterSurface>(name);
    if (!surface || !surface->isValid()) {
        ShowMessage(app, 10176);
        return nullptr;
    }
    return surface;
}

QString InstalledPrinterName(const AppState& app) {
    return app.services.printers ? app.services.printers->defaultPrinterName() : QString();
}

std::unique_ptr<PrintSurface> OpenPrintJob(const QString& printerName) {
    auto surface = std::make_unique<PrinterSurface>(printerName);
    if (!surface->isValid())
        return nullptr;
    return surface;
}
