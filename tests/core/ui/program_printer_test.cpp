/*
 * Prints small reports to PDF files and checks what is on disk afterwards: a finished report of
 * two pages, an aborted one, and one in a missing folder. A job takes the page header first, then
 * its lines, and ends with endDocument() or abortDocument(). OpenPrintJob() gives a surface even
 * for a path that cannot be written; the error comes with the first printing.
 */
#include "core/print_frame.h"
#include "platform/runtime_error.h"
#include "core/ui/program_printer.h"
#include "support/pdf_text.h"
#include "support/test_app.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(PrinterSurface, TwoPageReportCarriesTheFrameOnEveryPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TestApp t;
    auto surface = OpenPrintJob(t.path("report.pdf"));
    ASSERT_TRUE(surface);
    EXPECT_GT(surface->pageWidth(), 7200);
    EXPECT_GT(surface->pageHeight(), 7200);

    PrintPageHeader(t.app, *surface, false);
    int line = 0;
    int breaks = 0;
    QList<int> firstOnPage{1};
    while (breaks == 0 || line < firstOnPage.last() + 4) {
        // Asked before each line is printed, so on a break the line about to come, line + 1, is
        // the first of the new page.
        if (NextPrintLine(t.app, *surface, 720)) {
            ++breaks;
            firstOnPage << line + 1;
        }
        ++line;
        surface->printText(QStringLiteral("Draw line %1").arg(line, 3, 10, QLatin1Char('0')));
        ASSERT_LT(line, 500) << "the page never broke";
    }
    surface->endDocument();

    const QStringList pages = PdfPages(t.path("report.pdf"));
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
        EXPECT_TRUE(page.trimmed().startsWith("Quarvelline")) << page.left(200).toStdString();
    EXPECT_TRUE(pages[0].contains("Draw line 001"));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Draw line %1").arg(firstOnPage[1], 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Draw line %1").arg(firstOnPage[1], 3, 10, QLatin1Char('0'))));
    for (int i = 1; i <= line; ++i)
        EXPECT_TRUE((pages[0] + pages[1]).contains(QStringLiteral("Draw line %1").arg(i, 3, 10, QLatin1Char('0'))))
            << i;
}

TEST(PrinterSurface, AbortedDocumentLeavesNoFile) {
    TestApp t;
    auto surface = OpenPrintJob(t.path("aborted.pdf"));
    ASSERT_TRUE(surface);
    PrintPageHeader(t.app, *surface, false);
    surface->printText("half a report");
    surface->abortDocument();
    // Destroys the surface first, so the check also covers anything its destructor might write.
    surface.reset();
    EXPECT_FALSE(QFile::exists(t.path("aborted.pdf")));
}

// A file that cannot be made fails the report instead of printing nothing in silence.
TEST(PrinterSurface, FileThatCannotBeOpenedFailsTheReport) {
    TestApp t;
    auto surface = OpenPrintJob(t.path("no such folder/report.pdf"));
    ASSERT_TRUE(surface);
    try {
        PrintPageHeader(t.app, *surface, false);
        FAIL() << "printing into a missing folder succeeded";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number, RuntimeError::DeviceIoError);
    }
    // Aborting must also work after a start that failed.
    surface->abortDocument();
    EXPECT_FALSE(QFile::exists(t.path("no such folder/report.pdf")));
}
