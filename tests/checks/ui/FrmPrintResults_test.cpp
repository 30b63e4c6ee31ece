// The print dialog of check results: its choices, copies, failures and a report read back from a PDF.
#include "checks/ui/FrmPrintResults.h"

#include "checks/check_engine.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "core/ui/program_printer.h"
#include "pools/bet_pool_file.h"
#include "platform/printer_query.h"
#include "platform/runtime_error.h"
#include "support/pdf_text.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Checks the print dialog for the results of a tickets check and of a pool check. The fixture
// prepares a lottery with two draws, and each test runs ticketsCheck or poolCheck before it builds
// the dialog, which prints the results kept in the application state. Jobs are either recorded in
// memory through setSurfaceMaker or written as real PDF files. The printer's name selects the
// path: a name ending in .pdf is printed to directly, while an empty one makes Print ask for a
// file.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

// Records 10 and 11 are the two draws, and the range covers both. The checks are left to the
// tests, because the kind of check decides which choices the dialog offers.
struct PrintResults : TestApp {
    PrintResults() {
        app.services.printers = &printer;
        printer.name = path("results.pdf");
        LotteryFixture lottery;
        lottery.regularPrizeFlags = QStringLiteral("0001111000");
        lottery.extraPrizeFlags = QStringLiteral("0000010000");
        lottery.drawDays = QStringLiteral("1111111");
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 8), {10, 11, 12, 13, 14, 15}, {1});
        const QString file = lottery.write(path(QStringLiteral("Lotto.db")));
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), file, QDate(2026, 12, 17));
        app.lottery.DatabasePath = file;
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = 11;
    }
    // The first ticket has five hits and the bonus 7 on the first draw, the second has three hits
    // on the second draw, so both draws win. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void ticketsCheck() {
        ASSERT_EQ(RunTicketsCheck(app, 6, {PackGroup({1, 2, 3, 4, 5, 7}), PackGroup({10, 11, 12, 20, 21, 22})}, {}),
                  CheckOutcome::Finished);
    }
    // Anne has five hits and the bonus on the first draw, Carl four hits on the second. The pool
    // file's name, Club, is also what the report shows and what the save dialog proposes.
    void poolCheck() {
        BetPoolFixture pool;
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 7}}});
        pool.player(QStringLiteral("Carl"), {{{10, 11, 12, 13, 30, 31}}});
        app.files.BetPoolFilePath = pool.write(path(QStringLiteral("Club.bpl")));
        LoadBetPool(app);
        ASSERT_EQ(RunPoolCheck(app), CheckOutcome::Finished);
    }
    // The application holds a pointer to this object, so a test can change or clear the name after
    // the fixture is built, as long as it does so before creating the dialog that shows it.
    NamedPrinter printer;
    RecordedPrintJobs jobs;
};

// findChild gives null when the name or the widget type does not match, and the callers use the
// result directly, so a renamed control stops the test at once.
template <typename T>
T* Find(QWidget* w, const char* name) { return w->findChild<T*>(name); }
QPushButton* Button(QWidget* w, const char* name) { return Find<QPushButton>(w, name); }

}  // namespace

TEST(FrmPrintResults, AOneTimeCheckHasOneFormAndEachCopyIsAJob) {
    PrintResults t;
    t.ticketsCheck();
    FrmPrintResults window(t.app);
    window.setSurfaceMaker(t.jobs.maker());
    EXPECT_EQ(window.windowTitle(), "Print");
    EXPECT_EQ(Find<QLabel>(&window, "Label1")->text(), "Printer  :");
    EXPECT_EQ(Find<QLineEdit>(&window, "Text1")->text(), t.path("results.pdf"));
    EXPECT_EQ(Find<QLineEdit>(&window, "Text2")->text(), "1");
    auto* summary = Find<QRadioButton>(&window, "OpS");
    auto* detailed = Find<QRadioButton>(&window, "OpD");
    EXPECT_EQ(summary->text(), "Summary");
    EXPECT_EQ(detailed->text(), "Detailed");
    EXPECT_TRUE(summary->isChecked());
    // A tickets check has only the summary form, so both buttons are shown but neither can be
    // changed.
    EXPECT_FALSE(summary->isEnabled());
    EXPECT_FALSE(detailed->isEnabled());
    EXPECT_TRUE(Button(&window, "CmdPrint")->isDefault());

    Find<QLineEdit>(&window, "Text2")->setText("2");
    Button(&window, "CmdPrint")->click();
    ASSERT_EQ(t.jobs.jobs.size(), 2u);
    // Each copy has to be a full report that reached its end, not a second page of the first job.
    for (const RecordingSurface& job : t.jobs.jobs) {
        EXPECT_EQ(job.log.last(), "end");
        EXPECT_TRUE(job.find("Only winning draws are printed"));
        EXPECT_TRUE(job.find("Lottery name  :"));
    }
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The results stay for another printout.
    EXPECT_EQ(t.app.checks.WinningDrawCount, 2);
}

TEST(FrmPrintResults, APoolCheckPrintsTheFormChosen) {
    PrintResults t;
    t.poolCheck();
    FrmPrintResults window(t.app);
    window.setSurfaceMaker(t.jobs.maker());
    auto* detailed = Find<QRadioButton>(&window, "OpD");
    ASSERT_TRUE(detailed->isEnabled());
    detailed->click();
    // The choice has to reach the dialog's state before Print, since the report is built from it.
    EXPECT_EQ(window.form(), PoolReportForm::Detailed);
    Button(&window, "CmdPrint")->click();
    ASSERT_EQ(t.jobs.jobs.size(), 1u);
    const RecordingSurface& job = t.jobs.jobs.front();
    EXPECT_TRUE(job.find("Only the players with an active status are checked"));
    EXPECT_TRUE(job.find("Date"));
    // In the detailed form, too, the players' names stand in the column at x 2000.
    EXPECT_EQ(job.find("Carl")->x, 2000);
}

TEST(FrmPrintResults, NoCopyIsRefusedAndAFailureAbortsTheJobAndCloses) {
    PrintResults t;
    t.ticketsCheck();
    FrmPrintResults window(t.app);
    window.setSurfaceMaker(t.jobs.maker());
    auto* copies = Find<QLineEdit>(&window, "Text2");
    // "00" shows that the value counts and not the text, and the empty text is refused like a
    // zero. The messages are cleared in each round because exactly one 10022 is expected, and the
    // field has to return to "1" while no job is opened.
    for (const char* refused : {"0", "00", ""}) {
        t.messages.shown.clear();
        copies->setText(refused);
        Button(&window, "CmdPrint")->click();
        EXPECT_EQ(t.messages.numbers(), QList<int>{10022}) << refused;
        EXPECT_EQ(copies->text(), "1");
        EXPECT_TRUE(t.jobs.jobs.empty());
        EXPECT_NE(window.result(), QDialog::Accepted);
    }

    // The second copy fails halfway: the first stays printed, the second is dropped.
    t.messages.shown.clear();
    // prepare is called for each new job once it is in the list, so a size of 2 means the second
    // copy.
    t.jobs.prepare = [&t](RecordingSurface& job) {
        if (t.jobs.jobs.size() == 2)
            job.onPrint = [](const QString& text) {
                // Throwing at this heading lets the job begin and then breaks it off partway
                // through the report.
                if (text == "Tickets Check results")
                    throw RuntimeError(RuntimeError::DeviceIoError);
            };
    };
    copies->setText("3");
    Button(&window, "CmdPrint")->click();
    // Three copies were asked for, so a size of 2 also proves that the third was not started after
    // the failure.
    ASSERT_EQ(t.jobs.jobs.size(), 2u);
    EXPECT_EQ(t.jobs.jobs[0].log.last(), "end");
    EXPECT_TRUE(t.jobs.jobs[1].aborted);
    EXPECT_FALSE(t.jobs.jobs[1].ended);
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    // The message 10025 carries the cause at its end, with the runtime error's number in braces:
    // 57 for DeviceIoError.
    EXPECT_TRUE(t.messages.last().text.endsWith("{57} Device I/O error")) << t.messages.last().text.toStdString();
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// With no printer installed the printer is a PDF file: Print asks where to save it, in the
// Documents folder under the report's name, and the report goes there.
TEST(FrmPrintResults, WithoutAPrinterTheReportGoesToTheNamedPdfFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintResults t;
    t.poolCheck();
    // Cleared before the dialog is built, because the printer field is filled on construction.
    t.printer.name.clear();
    FrmPrintResults window(t.app);
    EXPECT_EQ(Find<QLineEdit>(&window, "Text1")->text(), "PDF file");
    ASSERT_TRUE(Button(&window, "CmdPrint")->isEnabled());
    // A name typed without the extension gets it.
    t.messages.saveAnswers.enqueue(t.path("Club results"));
    Find<QLineEdit>(&window, "Text2")->setText("2");
    Button(&window, "CmdPrint")->click();

    EXPECT_TRUE(t.messages.shown.isEmpty());
    // Two copies were asked for, but the file is asked for only once.
    ASSERT_EQ(t.messages.saveDialogs.size(), 1);
    const auto& asked = t.messages.saveDialogs.first();
    EXPECT_EQ(asked.title, "Save the report as a PDF file");
    EXPECT_EQ(asked.filter, "PDF files (*.pdf)");
    // Where the Documents folder does not exist, the proposal falls back to the home folder, so
    // the expected path has to follow the same choice.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    EXPECT_EQ(asked.proposedPath, QDir(documents).filePath("Club.pdf"));
    // Both copies in the one file.
    const QStringList pages = PdfPages(t.path("Club results.pdf"));
    // The report takes one page, so two copies make two pages, and both are read to show that the
    // second is complete.
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
        for (const char* expected : {"Quarvelline", "Club", "Tickets Check results", "Anne", "Carl"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    EXPECT_EQ(window.result(), QDialog::Accepted);

    // A second dialog is built after the switch to show that its printer text follows the language
    // setting.
    t.app.settings.LanguageIndex = 1;
    FrmPrintResults french(t.app);
    EXPECT_EQ(Find<QLineEdit>(&french, "Text1")->text(), "Fichier PDF");
}

// Cancelling the save dialog prints nothing and leaves the window as it was; a file that cannot
// be saved is a failure that leaves the file already there whole and no work file behind.
TEST(FrmPrintResults, APdfFileCancelledOrNotSavedLeavesTheFilesAsTheyWere) {
    PrintResults t;
    t.ticketsCheck();
    t.printer.name.clear();
    // A temporary folder of the test's own lets the end of the test count any work file left
    // behind.
    t.app.folders.TempFolder = t.path("Temp/");
    QDir().mkpath(t.app.folders.TempFolder);
    const QString target = t.path("results.pdf");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older report");
    old.close();

    FrmPrintResults window(t.app);
    int jobs = 0;
    // The wrapper counts the jobs but still opens the real one, so the second click goes through
    // actual PDF writing.
    window.setSurfaceMaker([&jobs](const QString& name) {
        ++jobs;
        return OpenPrintJob(name);
    });
    // No answer is queued for the save dialog, which counts as cancelling it. The job counter must
    // stay at 0: no surface may be opened before the file is known.
    Button(&window, "CmdPrint")->click();
    EXPECT_EQ(t.messages.saveDialogs.size(), 1);
    EXPECT_EQ(jobs, 0);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(window.result(), 0);
    EXPECT_TRUE(Button(&window, "CmdPrint")->isEnabled());

    // With a budget of 0 the file system refuses to write, so saving fails although the job itself
    // was opened.
    t.fileSystem.writeBudget = 0;
    t.messages.saveAnswers.enqueue(target);
    Button(&window, "CmdPrint")->click();
    EXPECT_EQ(jobs, 1);
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    // The text names the target the user chose, not the work file.
    EXPECT_TRUE(t.messages.last().text.endsWith("{61} Disk full (" + target + ")")) << t.messages.last().text.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "an older report");
    // Hidden files are listed as well, so a work file with a hidden name would also be found, here
    // and beside the target.
    EXPECT_EQ(QDir(t.app.folders.TempFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(t.path("")).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{"results.pdf"});
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// No surface maker is set, so the report is printed to results.pdf, the printer's name.
TEST(FrmPrintResults, AOneTimeReportReadsBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintResults t;
    t.ticketsCheck();
    FrmPrintResults window(t.app);
    Button(&window, "CmdPrint")->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("results.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    // The texts cover both tickets with two-digit numbers, the "5/6+" level of the first ticket
    // and the dates of both winning draws, month first.
    for (const char* expected :
         {"Quarvelline", "Lotto 6/49", "6 on 6", "01 02 03 04 05 07", "10 11 12 20 21 22", "Tickets Check results",
          "Only winning draws are printed", "5/6+", "Total winnings for 2 draw(s)", "01/04/2003", "01/08/2003"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    // The heads stand on one line, in the order of the prize levels.
    const QRegularExpression heads(QStringLiteral("3/6\\s+4/6\\s+5/6\\s+5/6\\+\\s+6/6"));
    // The plus of "5/6+" is escaped in the pattern, so the bonus level has to appear as a head of
    // its own between 5/6 and 6/6.
    EXPECT_TRUE(page.contains(heads)) << page.toStdString();
}
