#pragma once

#include <QString>

// A printed page as the reports see it: positions in twips (1440 to the inch) from the top left
// of the printable area, a current print position, a current font and colour. Printing a text
// puts it with its top at the current position; ending the line moves the position to the left
// edge (x 0) of the next line, else the position moves to the text's right end. The program's
// surface prints on the default printer (platform/ui/printer_surface); tests use a recording one.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The printable width and height of the page.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual int currentX() const = 0;
    virtual int currentY() const = 0;
    virtual void setCurrentX(int x) = 0;
    virtual void setCurrentY(int y) = 0;

    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;  // points
    virtual bool fontBold() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    // Italic type; a surface without it prints upright.
    virtual bool fontItalic() const { return false; }
    virtual void setFontItalic(bool) {}
    // The colour of the printed texts, &HBBGGRR.
    virtual void setForeColor(quint32 bgr) = 0;

    // The height and width of a text in the current font.
    virtual int textHeight(const QString& text) const = 0;
    virtual int textWidth(const QString& text) const = 0;

    // Prints a text at the current position; see the class comment for the position after it.
    virtual void printText(const QString& text, bool endLine = true) = 0;
    // A one-pixel line in the colour; the current position moves to its end.
    virtual void drawLine(int x1, int y1, int x2, int y2, quint32 bgr) = 0;

    // Ends the page and begins the next one.
    virtual void newPage() = 0;
    // Ends the document: it is sent to the printer (or its file). Nothing more can be printed.
    virtual void endDocument() = 0;
    // Drops the document under way: nothing of it is printed.
    virtual void abortDocument() = 0;
};
