/*
 * Draws the page frame and the body lines of a report. The surface itself carries the state from
 * call to call: print position, font and bold flag. A report begins with PrintPageHeader, then
 * calls NextPrintLine before a body line and PrintAt for its texts, so that a page break repeats
 * the frame.
 */
#include "core/print_frame.h"

#include "core/app_state.h"
#include "core/texts.h"
#include "platform/print_surface.h"

void PrintPageHeader(AppState& app, PrintSurface& surface, bool newPage) {
    if (newPage)
        surface.newPage();
    surface.setFontBold(false);
    surface.setCurrentY(PageFrame::RuleY);
    surface.drawLine(PageFrame::LeftMargin, PageFrame::RuleY, surface.pageWidth() - PageFrame::LeftMargin,
                     PageFrame::RuleY, PageFrame::RuleColour);

    const QString product = LoadText(app, 51);
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(18);
    surface.setCurrentX(PageFrame::LeftMargin);
    // The height is measured in the current font, so the 18-point size has to be set first. A text
    // 400 high starts at (1440 - 400) / 2 = 520.
    surface.setCurrentY((PageFrame::BodyTop - surface.textHeight(product)) / 2);
    surface.printText(product);

    surface.setFontSize(10);
    surface.setCurrentX(PageFrame::LeftMargin);
    surface.setCurrentY(PageFrame::BodyTop);
}

bool NextPrintLine(AppState& app, PrintSurface& surface, int x) {
    // On a page 15840 high, a line at 14400 still prints and one at 14401 breaks.
    if (surface.currentY() > surface.pageHeight() - PageFrame::BottomMargin) {
        PrintPageHeader(app, surface, true);
        return true;
    }
    surface.setCurrentX(x);
    return false;
}

void PrintAt(PrintSurface& surface, int x, const QString& text, bool bold, bool endLine) {
    surface.setCurrentX(x);
    surface.setFontBold(bold);
    surface.printText(text, endLine);
    surface.setFontBold(false);
}

void NewLine(PrintSurface& surface) { surface.printText(QString(), true); }

void PrintRule(PrintSurface& surface, int left, int offset) {
    const int y = surface.currentY() + offset;
    surface.drawLine(left, y, surface.pageWidth() - left, y, PageFrame::RuleColour);
}
