/*
 * Asks Qt for the default printer; without one, the name is empty.
 */
#include "platform/ui/desktop_printer_query.h"

#include <QPrinterInfo>

QString DesktopPrinterQuery::defaultPrinterName() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
}
