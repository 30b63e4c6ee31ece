/*
 * Prints text and lines with a QPainter on a QPrinter, taking positions in twips and converting
 * them to the printer's dots. Printing calls go through begin(), which opens the document on first
 * use; started_ and ended_ allow one document per surface, and once it has ended nothing more is
 * drawn. The current position x_, y_ is kept in twips and moves on with the text and lines
 * printed.
 */
#include "platform/ui/printer_surface.h"

#include "platform/runtime_error.h"
#include "platform/ui/screen_units.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinterInfo>

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

PrinterSurface::PrinterSurface(const QString& printerName) : printer_(QPrinter::HighResolution) {
    // Print-system names never hold a "/", so only a full path can name a file to print into.
    if (printerName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && QDir::isAbsolutePath(printerName)) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(printerName);
        valid_ = true;
    } else {
        // An unknown name falls back to the default printer. With no printer at all valid_ stays
        // false, and begin() refuses quietly instead of throwing.
        QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            printer_.setPrinterName(info.printerName());
            valid_ = true;
        }
    }
    // Puts the painter's origin at the corner of the printable area, the same area that
    // pageWidth() and pageHeight() measure.
    printer_.setFullPage(false);
    printer_.setDocName(QStringLiteral("Quarvelline"));
    font_ = QFont(QStringLiteral("Times New Roman"));
    font_.setPointSizeF(10);
}

PrinterSurface::~PrinterSurface() {
    // Ends a document left open; a destructor reports nothing.
    if (started_ && !ended_) {
        ended_ = true;
        painter_.end();
    }
}

bool PrinterSurface::begin() {
    if (ended_ || !valid_)
        return false;
    if (!started_) {
        started_ = painter_.begin(&printer_);
        if (!started_) {
            // The printer (or the file to print into) cannot be opened: the report fails
            // instead of printing nothing as if all went well.
            ended_ = true;
            // With ended_ already set, later printing calls return quietly and this error is
            // thrown once.
            throw RuntimeError(RuntimeError::DeviceIoError);
        }
    }
    return started_;
}

double PrinterSurface::toDeviceX(int twips) const {
    // At 600 dots per inch, 720 twips become 720 * 600 / 1440 = 300 dots.
    return twips * printer_.logicalDpiX() / kTwipsPerInch;
}

double PrinterSurface::toDeviceY(int twips) const {
    return twips * printer_.logicalDpiY() / kTwipsPerInch;
}

int PrinterSurface::pageWidth() const {
    return qRound(printer_.pageRect(QPrinter::Inch).width() * kTwipsPerInch);
}

int PrinterSurface::pageHeight() const {
    return qRound(printer_.pageRect(QPrinter::Inch).height() * kTwipsPerInch);
}

void PrinterSurface::setForeColor(quint32 bgr) {
    fore_ = ColorFromBgr(bgr);
}

int PrinterSurface::textHeight(const QString&) const {
    const QFontMetricsF metrics(font_, &printer_);
    // Measured against the printer, not the screen, and turned back into twips: 100 dots at 600
    // per inch are 240 twips. The text plays no part, so the result is the height of one line.
    return qRound(metrics.height() * kTwipsPerInch / printer_.logicalDpiY());
}

int PrinterSurface::textWidth(const QString& text) const {
    const QFontMetricsF metrics(font_, &printer_);
    return qRound(metrics.horizontalAdvance(text) * kTwipsPerInch / printer_.logicalDpiX());
}

void PrinterSurface::printText(const QString& text, bool endLine) {
    if (!begin())
        return;
    // The font is bound to the printer so that the drawn size agrees with the metrics used for
    // placing and advancing.
    painter_.setFont(QFont(font_, &printer_));
    painter_.setPen(fore_);
    const QFontMetricsF metrics(font_, &printer_);
    // drawText() expects the baseline, while y_ is the top of the line, hence the added ascent.
    painter_.drawText(QPointF(toDeviceX(x_), toDeviceY(y_) + metrics.ascent()), text);
    if (endLine) {
        // A finished line returns to the left edge, not to where the text began.
        x_ = 0;
        y_ += textHeight(text);
    } else {
        x_ += textWidth(text);
    }
}

void PrinterSurface::drawLine(int x1, int y1, int x2, int y2, quint32 bgr) {
    if (!begin())
        return;
    // One screen pixel wide, so that the rule shows on every printer.
    QPen pen(ColorFromBgr(bgr));
    pen.setWidthF(toDeviceY(TwipsPerPixel));
    // A flat cap stops the line at its end points; a square one would lengthen it by half the
    // pen's width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)), QPointF(toDeviceX(x2), toDeviceY(y2)));
    x_ = x2;
    y_ = y2;
}

void PrinterSurface::newPage() {
    if (begin())
        printer_.newPage();
    x_ = 0;
    y_ = 0;
}

void PrinterSurface::endDocument() {
    // Read before ended_ is set, so a failing end() is reported here and not tried again by the
    // destructor.
    const bool open = started_ && !ended_;
    ended_ = true;
    if (open && !painter_.end())
        throw RuntimeError(RuntimeError::DeviceIoError);
}

void PrinterSurface::abortDocument() {
    if (started_ && !ended_) {
        if (!printer_.abort()) {
            // When the printer cannot abort, the document has to be finished. The painter ends
            // first so that the PDF is complete and closed before it is removed.
            painter_.end();
            if (printer_.outputFormat() == QPrinter::PdfFormat)
                QFile::remove(printer_.outputFileName());
        } else if (painter_.isActive()) {
            painter_.end();
        }
    }
    // Set even when nothing was begun, so later printing calls cannot open a document.
    ended_ = true;
}
