#pragma once

#include <QString>

// The default printer's name. The logic library cannot ask the print system, so the program
// installs the desktop one (platform/ui); this default knows no printer.
class PrinterQuery {
public:
    virtual ~PrinterQuery() = default;
    // The default printer's name; empty when there is no printer.
    virtual QString defaultPrinterName() const { return {}; }
};
