// The pool printout's dialog: copies as jobs, and the bet pool chooser's Print read back from a PDF.
#include "pools/ui/FrmPrintPool.h"

#include "core/folders.h"
#include "core/ui/ui_window_factory.h"
#include "platform/printer_query.h"
#include "pools/bet_pool_file.h"
#include "pools/ui/FrmBPSelect.h"
#include "pools/ui/pool_window_registry.h"
#include "support/pdf_text.h"
#include "support/bet_pool_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Answers with a name the test sets. A path ending in .pdf serves as the printer, so the printout
// lands in a file that can be read back.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

// A Powerball pool with sets that cover the printed forms: active with a wager of 2.00, inactive,
// and one of an inactive player. The services hold a pointer to the printer in here, so this
// object must outlive the windows that use it.
struct PrintPool : TestApp {
    PrintPool() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.services.printers = &printer;
        printer.name = path("pool.pdf");
        BetPoolFixture fixture;
        fixture.type = 3;
        fixture.numbersPerSet = 5;
        fixture.powerballLowest = 1;
        fixture.powerballHighest = 42;
        fixture.player("Anne", {{{1, 5, 12, 33, 40}, 7, 1, "0000002.00"}, {{2, 3, 4, 5, 6}, 1, 0}});
        fixture.player("Bruno", {{{13, 14, 15, 16, 17}, 9}}, 0);
        poolPath = fixture.write(app.folders.PoolFolder + "Club.bpl");
    }
    NamedPrinter printer;
    RecordedPrintJobs jobs;
    QString poolPath;
};

}  // namespace

TEST(FrmPrintPool, TwoCopiesAreTwoJobsEachWithItsFacts) {
    PrintPool t;
    t.app.files.BetPoolFilePath = t.poolPath;
    // The dialog prints the pool in memory, so the pool is loaded before the window is built.
    LoadBetPool(t.app);
    FrmPrintPool window(t.app);
    // Set before the click, so that the jobs go to recording surfaces and not to the printer.
    window.setSurfaceMaker(t.jobs.maker());
    EXPECT_EQ(window.GetStyle(), "Powerball ");
    window.findChild<QLineEdit*>("Text2")->setText("2");
    window.findChild<QPushButton*>("CmdPrint")->click();
    // Two copies are two whole jobs, not one job with doubled pages.
    ASSERT_EQ(t.jobs.jobs.size(), 2u);
    for (const RecordingSurface& job : t.jobs.jobs) {
        EXPECT_EQ(job.log.last(), "end");
        // find gives a pointer that is null without a match, so it is checked before the next line
        // reads through it.
        ASSERT_TRUE(job.find("Pool's name  :"));
        EXPECT_EQ(job.find("Pool's name  :")->page, 1);
        EXPECT_TRUE(job.find("(+)   01 05 12 33 40    (07)   (2.00)"));
        // This set has no wager of its own in the fixture and prints as 1.00.
        EXPECT_TRUE(job.find("(-)   02 03 04 05 06    (01)   (1.00)"));
    }
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmPrintPool, TheBetPoolChoosersPrintPrintsThePoolChosen) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintPool t;
    UiWindowFactory factory;
    RegisterPoolWindows(factory);
    // Replaces the recording factory with a real one, so that Print opens the true dialog. The
    // factory is declared before the chooser and so outlives it.
    t.app.services.windows = &factory;
    FrmBPSelect chooser(t.app);
    chooser.show();
    chooser.chooseRow(0);
    ASSERT_EQ(t.app.files.BetPoolFilePath, t.poolPath);
    t.app.files.WheelPoolFilePath = t.path("Quarvelline/Pool/Old.wpl");  // forgotten by Print
    // Once the printout's dialog shows, Print is clicked in it; any other window is closed.
    bool printed = false;
    ModalWindows modal;
    // The handlers must be in place before Print, because that call does not return until the
    // modal dialog has closed.
    modal.on("FrmPrintPool", [&](QWidget* dialog) {
        printed = true;
        dialog->findChild<QPushButton*>("CmdPrint")->click();
    });
    modal.onEach([](QWidget* window) { window->close(); });
    chooser.Img_Click(PoolChooser::Print);
    // Without this check a dialog that never opened would only show up later as a missing PDF.
    ASSERT_TRUE(printed);
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("pool.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    // The facts are looked for piece by piece, as the spacing between columns in the extracted
    // text is not fixed.
    for (const char* expected : {"Quarvelline", "Pool's name", "Club", "Powerball", "5 on 49", "1 to 42",
                                 "Pool's content", "Anne", "Bruno", "01 05 12 33 40", "(07)", "(2.00)",
                                 "N.B. (+) means: This player (or set of numbers) is active"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    // The first set stands on the player's line.
    for (const QString& line : page.split('\n')) {
        // The loop checks nothing when no line has the name, but the search above has already
        // asked for Anne on the page.
        if (line.contains("Anne")) {
            EXPECT_TRUE(line.contains("01 05 12 33 40")) << line.toStdString();
        }
    }
}
