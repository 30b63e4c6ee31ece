#pragma once

#include "platform/print_surface.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

// The print surface of a real printer. A printer name that is a full path ending in ".pdf" prints
// into that file (PDF); any other name chooses the installed printer of that name, else the
// default printer.
// The document begins with the first thing printed and ends with endDocument() (or with the
// surface's end, so that nothing printed is lost). A printer or file that cannot be opened or
// finished throws RuntimeError 57 (device I/O error) from the call that meets it.
class PrinterSurface : public PrintSurface {
public:
    explicit PrinterSurface(const QString& printerName);
    ~PrinterSurface() override;

    // Whether a printer (or a PDF file name) stands behind the surface.
    bool isValid() const { return valid_; }
    QPrinter& printer() { return printer_; }

    int pageWidth() const override;
    int pageHeight() const override;
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void setCurrentX(int x) override { x_ = x; }
    void setCurrentY(int y) override { y_ = y; }
    QString fontName() const override { return font_.family(); }
    double fontSize() const override { return font_.pointSizeF(); }
    bool fontBold() const override { return font_.bold(); }
    void setFontName(const QString& name) override { font_.setFamily(name); }
    void setFontSize(double points) override { font_.setPointSizeF(points); }
    void setFontBold(bool bold) override { font_.setBold(bold); }
    bool fontItalic() const override { return font_.italic(); }
    void setFontItalic(bool italic) override { font_.setItalic(italic); }
    void setForeColor(quint32 bgr) override;
    int textHeight(const QString& text) const override;
    int textWidth(const QString& text) const override;
    void printText(const QString& text, bool endLine = true) override;
    void drawLine(int x1, int y1, int x2, int y2, quint32 bgr) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;

private:
    bool begin();
    double toDeviceX(int twips) const;
    double toDeviceY(int twips) const;

    QPrinter printer_;
    QPainter painter_;
    QFont font_;
    QColor fore_ = Qt::black;
    bool valid_ = false;
    bool started_ = false;
    bool ended_ = false;
    int x_ = 0;
    int y_ = 0;
};
