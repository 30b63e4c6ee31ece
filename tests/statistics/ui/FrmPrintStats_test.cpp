// The statistics print dialog over the statistics windows' hand-overs: copies and PDFs read back.
#include "statistics/ui/FrmPrintStats.h"

#include "platform/printer_query.h"
#include "statistics/statistics_windows.h"
#include "core/ui/window_look.h"
#include "statistics/ui/FrmStats1.h"
#include "statistics/ui/FrmStats2.h"
#include "statistics/ui/FrmStats3.h"
#include "statistics/ui/FrmStats4.h"
#include "statistics/ui/FrmStats5.h"
#include "statistics/ui/FrmStats6.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/pdf_text.h"
#include "support/recording_surface.h"
#include "support/ui/window_events.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Prints the statistics reports through the real print dialog and checks what comes out. A
// statistics window is opened and computes its result, its Print button passes a StatsPrintRequest
// to the window answer set by PrintStats, and that answer builds the dialog and lets the test
// drive it. The output goes either to recorded jobs, compared entry by entry, or to a PDF file
// whose text is read back. The answer must be set before Print is clicked, and the window must
// have its result by then. NamedPrinter supplies the default printer's name, which PrintStats sets
// to the path of the PDF.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

// Sixty draws with the range set to all of them, records 10 to 69. The printer's name is a file
// path, so a print without a recording surface ends up in stats.pdf.
struct PrintStats : StatsTest {
    PrintStats() : StatsTest(60) {
        app.range = {10, 69, QString()};
        app.services.printers = &printer;
        printer.name = path("stats.pdf");
    }
    // A window's Print opens the real dialog, which `act` drives.
    void answerWith(const std::function<void(FrmPrintStats&)>& act) {
        // The function is captured by value because the answer runs later, when a window's Print
        // is clicked. The dialog lives only for that call, so whatever a test wants to know of it
        // has to be checked inside.
        windows.answer(Windows::FrmPrintStats, [act](AppState& state, const StatsPrintRequest& request) {
            FrmPrintStats dialog(state, request);
            act(dialog);
            return NoResult();
        });
    }
    // The frequency window's Print opens the real dialog, which `act` drives.
    void printFromTheWindow(const std::function<void(FrmPrintStats&)>& act) {
        answerWith(act);
        FrmStats1 window(app);
        // The frequencies are compiled while events are processed, so Print has to wait for the
        // first compilation.
        ProcessEventsUntil([&] { return window.compilations() >= 1; });
        window.CmdPrint->click();
    }
    NamedPrinter printer;
    // Receives the print jobs when a test hands its maker to the dialog; otherwise it stays empty.
    RecordedPrintJobs jobs;
};

// The text of every page, each run of blanks as one blank.
QString PdfText(const QString& path) { return PdfPages(path).join(QLatin1Char(' ')).simplified(); }

void PrintNow(FrmPrintStats& dialog) { dialog.findChild<QPushButton*>("CmdPrint")->click(); }

// The selection window with number 5 marked and processed: draws 1 to 5 and 41 to 45 match.
void ProcessFive(FrmStats2& window) {
    // The number buttons count from 0, so 4 is number 5. Command 3 is Process and command 2, used
    // by the tests, is Print.
    window.N.at(4)->click();
    window.commands()->button(3)->click();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(window.LstResults->count(), 10);
}

// Waits until the window has computed once, as its Print needs a result to hand over.
void Computed(RowStatsWindow& window) {
    ProcessEventsUntil([&] { return window.computations() >= 1; });
}

}  // namespace

TEST(FrmPrintStats, ThreeCopiesOfTheFrequencyReportAreThreeIdenticalJobs) {
    PrintStats t;
    t.printFromTheWindow([&t](FrmPrintStats& dialog) {
        // Sends the output to the recorder and not to the PDF. It must be set before the print
        // button is clicked.
        dialog.setSurfaceMaker(t.jobs.maker());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
        // Text2 holds the number of copies.
        dialog.findChild<QLineEdit*>("Text2")->setText("3");
        dialog.findChild<QPushButton*>("CmdPrint")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    ASSERT_EQ(t.jobs.jobs.size(), 3u);
    EXPECT_EQ(t.jobs.jobs[0].log.last(), "end");
    // Copies are separate jobs, so each log must repeat the first from its start to its closing
    // entry.
    EXPECT_EQ(t.jobs.jobs[1].log, t.jobs.jobs[0].log);
    EXPECT_EQ(t.jobs.jobs[2].log, t.jobs.jobs[0].log);
    EXPECT_TRUE(t.jobs.jobs[0].find("{ No. 49 }"));
    EXPECT_TRUE(t.jobs.jobs[0].find("( Sorted by number - extra number(s) included )"));
}

TEST(FrmPrintStats, AReportWithoutItsResultCannotBePrinted) {
    PrintStats t;
    for (int report : {2, 3, 4, 5, 6}) {
        // Only the report's number is filled in. Without the result of an analysis there is
        // nothing to print, and the button must be disabled as soon as the dialog opens.
        StatsPrintRequest request;
        request.report = report;
        FrmPrintStats dialog(t.app, request);
        EXPECT_FALSE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled()) << report;
    }
}

TEST(FrmPrintStats, TheFrequencyReportReadsBackFromThePdf) {
    // The PDF is read back with an outside program, so the test is skipped where that is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintStats t;
    t.printFromTheWindow([](FrmPrintStats& dialog) { dialog.findChild<QPushButton*>("CmdPrint")->click(); });
    // An empty list shows that printing brought up no message.
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("stats.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    for (const char* expected : {"Quarvelline", "Lotto 6/49", "First draw selected", "Total draws", "60",
                                 "Statistical analysis - Frequency of single numbers", "{ No. 1 }", "{ No. 49 }"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    // Numbers 1, 21 and 41 share a line: the columns stand side by side.
    bool sideBySide = false;
    // Twenty numbers stand in a column, so the tops of the three columns are 1, 21 and 41. The
    // text has to keep its lines for this, which is why PdfText is not used.
    for (const QString& line : page.split('\n'))
        sideBySide = sideBySide || (line.contains("{ No. 1 }") && line.contains("{ No. 21 }") && line.contains("{ No. 41 }"));
    EXPECT_TRUE(sideBySide) << page.toStdString();
}

TEST(FrmPrintStats, TwoCopiesOfTheSelectionReportShowTheSelectionAsProcessed) {
    PrintStats t;
    // Set before the window is opened, so that the selection is processed with the extra numbers
    // counted.
    t.app.lottery.SavedExtraOption = 1;
    t.answerWith([&t](FrmPrintStats& dialog) {
        dialog.setSurfaceMaker(t.jobs.maker());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
        dialog.findChild<QLineEdit*>("Text2")->setText("2");
        PrintNow(dialog);
    });
    FrmStats2 window(t.app);
    ProcessFive(window);
    // A mark added after processing changes nothing printed until the next Process.
    window.N.at(5)->click();
    window.commands()->button(2)->click();
    ASSERT_EQ(t.jobs.jobs.size(), 2u);
    EXPECT_EQ(t.jobs.jobs[1].log, t.jobs.jobs[0].log);
    const RecordingSurface& job = t.jobs.jobs[0];
    EXPECT_EQ(job.log.last(), "end");
    const auto* selected = job.find("Selected numbers  :");
    // The line is looked up by the height of this text, so the test stops here if it was not
    // printed.
    ASSERT_TRUE(selected);
    EXPECT_EQ(job.lineAt(1, selected->y), QStringList({"Selected numbers  :", "05", "Number of occurence found  :", "10"}));
    // Collects the draw entries in printing order, which must be ascending and without gaps or
    // repeats in the ten matches.
    QStringList draws;
    for (const auto& printed : job.printed)
        if (printed.text.startsWith(" # "))
            draws << printed.text;
    EXPECT_EQ(draws, QStringList({" # 1", " # 2", " # 3", " # 4", " # 5", " # 41", " # 42", " # 43", " # 44", " # 45"}));
    // Draw 41 (record 50) comes 35 draws after draw 5.
    const auto* draw41 = job.find(" # 41");
    // Between draws 5 and 41 lie 41 - 5 - 1 = 35 draws. The fixture's draws are a week apart from
    // January 3, so draw 41 falls 40 weeks later, on October 10.
    EXPECT_EQ(job.lineAt(1, draw41->y), QStringList({" # 41", QDate(2026, 1, 3).addDays(7 * 40).toString("MM/dd/yyyy"), "35"}));
}

TEST(FrmPrintStats, TheSelectionReportReadsBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintStats t;
    t.answerWith(PrintNow);
    FrmStats2 window(t.app);
    ProcessFive(window);
    window.commands()->button(2)->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QString text = PdfText(t.path("stats.pdf"));
    for (const char* expected : {"Statistical analysis - Frequency of multiple numbers selection",
                                 "Draw number, date and skip (gap between occurences)", "Selected numbers : 05",
                                 "Number of occurence found : 10"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The lines of draws 1 and 41 (the blank after "#" may not survive the PDF's text).
    QString packed = text;
    packed.remove(QLatin1Char(' '));
    // With the blanks gone this reads #1, 01/03/2026, skip 0, and then the start of the next
    // entry, #2.
    EXPECT_TRUE(packed.contains("#101/03/20260#2")) << text.toStdString();
    // Likewise #41, 10/10/2026, skip 35, then #42.
    EXPECT_TRUE(packed.contains("#4110/10/202635#42")) << text.toStdString();
}

TEST(FrmPrintStats, TheSkipReportOfTheNumberProcessedReadsBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintStats t;
    // The extra numbers count here, and the report's heading must say so.
    t.app.lottery.SavedExtraOption = 1;
    t.answerWith([](FrmPrintStats& dialog) {
        EXPECT_TRUE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
        PrintNow(dialog);
    });
    // 7 comes out in records 11 to 16 and 51 to 56: ten skips of 0 and one of 34.
    FrmStats3 window(t.app);
    // N_Click takes the number itself, unlike the button list of the selection window, which
    // counts from 0.
    window.N_Click(7);
    window.Img_Click(FrmStats3::Process);
    window.N_Click(12);  // chosen after processing: the report is still that of 7
    window.Img_Click(FrmStats3::Print);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("stats.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages.first().simplified();
    for (const char* expected : {"Statistical analysis - Skipping habit table", "( Extra number(s) included )",
                                 "{Skip} Number of occurences", "Total draws : 60"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The blanks inside "{ s }" may not survive the PDF's text.
    QString packed = text;
    packed.remove(QLatin1Char(' '));
    EXPECT_TRUE(packed.contains("Selectednumbers:7Currentdate:")) << text.toStdString();
    // Each run of six records holds five skips of 0, ten in all. The one draw before the first 7,
    // record 10, is not a skip, so {1} stays at 0.
    EXPECT_TRUE(packed.contains("{0}10{1}0{2}0")) << text.toStdString();
    // From record 16 to record 51 lie 51 - 16 - 1 = 34 draws without a 7.
    EXPECT_TRUE(packed.contains("{33}0{34}1")) << text.toStdString();
    // The table ends at the longest skip that occurred. The 13 draws after record 56 are not
    // closed by another 7 and add no skip.
    EXPECT_FALSE(packed.contains("{35}")) << text.toStdString();
}

TEST(FrmPrintStats, TheOddEvenSizeAndSumReportsReadBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    struct Case {
        // Opens one statistics window, waits for its result and clicks Print. The window is gone
        // when this returns, so the checks afterwards rest on the PDF alone.
        std::function<void(PrintStats&)> print;
        QStringList expected;
    };
    const Case cases[] = {
        {[](PrintStats& t) {
             FrmStats4 window(t.app);
             Computed(window);
             window.CmdPrint->click();
         },
         {"Statistical analysis - Distribution of Odd/Even numbers", "{ Odd numbers / Even numbers }",
          "{ 0 / 7 } Total : 0", "{ 4 / 3 } Total : 60", "{ 7 / 0 } Total : 0"}},
        {[](PrintStats& t) {
             FrmStats5 window(t.app);
             ProcessEventsUntil([&] { return window.computations() >= 1; });
             window.CmdPrint->click();
         },
         {"Statistical analysis - Distribution by number's size", "Numbers from 01 to 10",
          "Numbers from 41 to 49 = 75 found"}},
        {[](PrintStats& t) {
             FrmStats6 window(t.app);
             Computed(window);
             window.CmdPrint->click();
         },
         {"Statistical analysis - Distribution of the sum of numbers", "Sum ranging from 007 to 035 = 0 draw(s)"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that no range, option or message is carried over from
        // the report before.
        PrintStats t;
        // The answer has to be in place before the case opens its window and clicks Print.
        t.answerWith(PrintNow);
        c.print(t);
        EXPECT_TRUE(t.messages.shown.isEmpty());
        const QStringList pages = PdfPages(t.path("stats.pdf"));
        EXPECT_EQ(pages.size(), 1);
        // Runs of blanks and line ends become single blanks, so the expected texts match however
        // the columns were spaced.
        const QString text = pages.join(' ').simplified();
        for (const QString& expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}
