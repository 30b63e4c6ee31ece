#pragma once

#include "platform/printer_query.h"

// The default printer of the print system (QPrinterInfo). main.cpp installs it as
// app.services.printers.
class DesktopPrinterQuery : public PrinterQuery {
public:
    QString defaultPrinterName() const override;
};
