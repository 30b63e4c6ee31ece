// Every printed report measured as the printer measures it (its fonts, bold as bold): no text runs
// into another or past the margin, with the longest names, in both languages.
#include "platform/ui/printer_surface.h"
#include "program/report_sweep.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportFitOnThePrinter, NoTextRunsIntoAnotherOrPastTheMargin) {
    QTemporaryDir folder;
    // Never begun: it only measures.
    PrinterSurface printer(folder.filePath(QStringLiteral("measure.pdf")));
    const auto typeOf = [&printer](const RecordingSurface& page) {
        printer.setFontName(page.font);
        printer.setFontSize(page.size);
        printer.setFontBold(page.bold);
        printer.setFontItalic(page.italic);
    };
    const auto prepare = [&](RecordingSurface& page) {
        page.width = printer.pageWidth();
        page.height = printer.pageHeight();
        page.widthRule = [&](const RecordingSurface& on, const QString& text) {
            typeOf(on);
            return printer.textWidth(text);
        };
        page.heightRule = [&](const RecordingSurface& on, const QString& text) {
            typeOf(on);
            return printer.textHeight(text);
        };
    };
    for (const int language : {0, 1})
        for (const SweptReport& report : PrintEveryReport(language, prepare)) {
            const QString where = report.name + (language == 0 ? " (English)" : " (French)");
            const QStringList wrong = report.page.misplaced();
            EXPECT_TRUE(wrong.isEmpty()) << where.toStdString() << ", " << wrong.size() << " faults:\n"
                                         << wrong.mid(0, 8).join('\n').toStdString();
        }
}
