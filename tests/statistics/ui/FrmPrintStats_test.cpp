// The statistics print dialog over the frequency window's hand-over: copies and a PDF read back.
#include "statistics/ui/FrmPrintStats.h"

#include "platform/printer_query.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/FrmStats1.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/recording_surface.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

struct PrintStats : StatsTest {
    PrintStats() : StatsTest(60) {
        app.range = {10, 69, QString()};
        app.services.printers = &printer;
        printer.name = path("stats.pdf");
    }
    // The frequency window's Print opens the real dialog, which `act` drives.
    void printFromTheWindow(const std::function<void(FrmPrintStats&)>& act) {
        windows.answer(Windows::FrmPrintStats, [act](AppState& state, const StatsPrintRequest& request) {
            FrmPrintStats dialog(state, request);
            act(dialog);
            return NoResult();
        });
        FrmStats1 window(app);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.compilations() >= 1; }, 2000));
        window.CmdPrint->click();
    }
    NamedPrinter printer;
    RecordedPrintJobs jobs;
};

QStringList PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

}  // namespace

TEST(FrmPrintStats, ThreeCopiesOfTheFrequencyReportAreThreeIdenticalJobs) {
    PrintStats t;
    t.printFromTheWindow([&t](FrmPrintStats& dialog) {
        dialog.setSurfaceMaker(t.jobs.maker());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
        dialog.findChild<QLineEdit*>("Text2")->setText("3");
        dialog.findChild<QPushButton*>("CmdPrint")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    ASSERT_EQ(t.jobs.jobs.size(), 3u);
    EXPECT_EQ(t.jobs.jobs[0].log.last(), "end");
    EXPECT_EQ(t.jobs.jobs[1].log, t.jobs.jobs[0].log);
    EXPECT_EQ(t.jobs.jobs[2].log, t.jobs.jobs[0].log);
    EXPECT_TRUE(t.jobs.jobs[0].find("{ No. 49 }"));
    EXPECT_TRUE(t.jobs.jobs[0].find("( Sorted by number - extra number(s) included )"));
}

TEST(FrmPrintStats, AReportNotBuiltHereCannotBePrinted) {
    PrintStats t;
    StatsPrintRequest request;
    request.report = 2;
    FrmPrintStats dialog(t.app, request);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
}

TEST(FrmPrintStats, TheFrequencyReportReadsBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintStats t;
    t.printFromTheWindow([](FrmPrintStats& dialog) { dialog.findChild<QPushButton*>("CmdPrint")->click(); });
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("stats.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    for (const char* expected : {"Quarvelline", "Lotto 6/49", "First draw selected", "Total draws", "60",
                                 "Statistical analysis - Frequency of single numbers", "{ No. 1 }", "{ No. 49 }"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    // Numbers 1, 21 and 41 share a line: the columns stand side by side.
    bool sideBySide = false;
    for (const QString& line : page.split('\n'))
        sideBySide = sideBySide || (line.contains("{ No. 1 }") && line.contains("{ No. 21 }") && line.contains("{ No. 41 }"));
    EXPECT_TRUE(sideBySide) << page.toStdString();
}
