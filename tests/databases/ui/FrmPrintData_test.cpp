// The draw print dialog: export, copies, ranges, stopping, and a printout read back from a PDF.
#include "databases/ui/FrmPrintData.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "databases/draw_print.h"
#include "platform/message_boxes.h"
#include "platform/print_surface.h"
#include "platform/printer_query.h"
#include "platform/runtime_error.h"
#include "support/pdf_text.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the system's printer lookup. The fixture hands the application a pointer to it, so
// a test sets the name before it builds the dialog; an empty name plays the computer with no
// printer.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

// A print job that keeps only what the tests look at.
class JobSurface : public PrintSurface {
public:
    // The log is held by reference and must outlive the surface, because the entry is written only
    // when the job ends or aborts. The callback may be left empty; printText checks for that
    // before calling it.
    explicit JobSurface(QStringList& log, std::function<void(int)> onLine = {}) : log_(log), onLine_(std::move(onLine)) {}
    int pageWidth() const override { return 11520; }
    int pageHeight() const override { return 15840; }
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void setCurrentX(int value) override { x_ = value; }
    void setCurrentY(int value) override { y_ = value; }
    QString fontName() const override { return QStringLiteral("Times New Roman"); }
    double fontSize() const override { return 10; }
    bool fontBold() const override { return false; }
    void setFontName(const QString&) override {}
    void setFontSize(double) override {}
    void setFontBold(bool) override {}
    void setForeColor(quint32) override {}
    // Matches the 200 that printText adds to the vertical position at the end of a line. Change
    // both together, or measured and actual line heights drift apart.
    int textHeight(const QString&) const override { return 200; }
    int textWidth(const QString& text) const override { return int(text.size()) * 100; }
    // Counts only text that starts with an opening bracket, which is how a draw number such as
    // "(0003)" begins, so headings and the drawn numbers leave the count alone. The callback runs
    // in the middle of the print call, before the cursor moves, which lets a test press a button
    // or throw while the job is under way.
    void printText(const QString& text, bool endLine) override {
        if (text.startsWith(QLatin1Char('('))) {
            ++lines_;
            if (onLine_)
                onLine_(lines_);
        }
        if (endLine) {
            x_ = 0;
            y_ += 200;
        }
    }
    // Nothing is drawn, but the cursor moves to the end point of the line, so code that reads the
    // position afterwards gets a consistent answer.
    void drawLine(int, int, int x2, int y2, quint32) override {
        x_ = x2;
        y_ = y2;
    }
    // The line count is not reset here: the log reports draws for the whole job, not for its last
    // page.
    void newPage() override { y_ = 0; }
    // Each finished job adds one entry, so the log shows both how many jobs ran and how many draws
    // each held.
    void endDocument() override { log_ << QStringLiteral("end after %1").arg(lines_); }
    void abortDocument() override { log_ << QStringLiteral("abort after %1").arg(lines_); }

private:
    QStringList& log_;
    std::function<void(int)> onLine_;
    int x_ = 0, y_ = 0, lines_ = 0;
};

// Builds the application, the printer and a database of weekly draws starting on 3 January 2026.
// Draw index i falls 7 * i days later, so index 2, printed as (0003), is 17 January. The database
// path is built after MakeFolders, which in turn needs the program folder set first.
struct PrintTest : TestApp {
    explicit PrintTest(int draws = 12, int drawsPerDay = 1) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.services.printers = &printer;
        // The printer's name is a file path, so tests that do not call record can read the
        // printout back from this PDF.
        printer.name = path("draws.pdf");
        // Two draws a day selects another lottery key, and each date then gets a second set of
        // numbers, without a bonus number.
        LotteryFixture fixture(drawsPerDay == 2 ? "2064901000000002" : "2064901000000001");
        for (int i = 0; i < draws; ++i) {
            if (drawsPerDay == 2)
                fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {3, 9, 17, 25, 33, 41}, {7}, {2, 4, 6, 8, 10, 12}, {});
            else
                fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {3, 9, 17, 25, 33, 41}, {7});
        }
        database = fixture.write(app.folders.DatabaseFolder + "Cdon649a.db");
    }
    // Print jobs go to recording surfaces.
    void record(FrmPrintData& window, std::function<void(int)> onLine = {}) {
        // The maker captures this fixture, so the fixture must outlive the window; the tests
        // declare it first for that reason. Counting happens when a surface is made, so zero jobs
        // means that printing never started.
        window.setSurfaceMaker([this, onLine](const QString&) -> std::unique_ptr<PrintSurface> {
            ++jobs;
            return std::make_unique<JobSurface>(log, onLine);
        });
    }
    NamedPrinter printer;
    QString database;
    QStringList log;
    int jobs = 0;
};

// Gives null when no child has this name and type. The callers use the result unchecked, so
// renaming a widget in the dialog crashes the tests instead of failing an expectation.
template <typename T>
T* Find(QWidget* w, const char* name) { return w->findChild<T*>(name); }
QPushButton* Button(QWidget* w, const char* name) { return Find<QPushButton>(w, name); }
// Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the signal is
// emitted by hand to reach handlers that listen for it.
void Choose(QWidget* w, const char* box, int index) {
    auto* combo = Find<QComboBox>(w, box);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace

TEST(FrmPrintData, ReadsTheHeaderOfItsOwnDatabaseAndFillsTheLists) {
    PrintTest t;
    // The loaded lottery is another one: the dialog reads the file it was given.
    LotteryFixture other;
    other.name = "Other";
    LoadLottery(t.app, other.write(t.app.folders.DatabaseFolder + "Cdon649b.db"));
    FrmPrintData window(t.app, t.database);
    EXPECT_EQ(window.databasePath(), t.database);
    EXPECT_FALSE(Button(&window, "CmdPrint")->isEnabled());
    EXPECT_EQ(Find<QLabel>(&window, "Label3")->text(), "Loading draw dates, please wait !");
    window.fillNow();
    auto* from = Find<QComboBox>(&window, "CboFrom");
    auto* to = Find<QComboBox>(&window, "CboTo");
    ASSERT_EQ(from->count(), 12);
    EXPECT_EQ(from->itemText(0), "0001  01/03/2026");
    // The range starts out as the whole database: the last of 12 draws has index 11.
    EXPECT_EQ(to->currentIndex(), 11);
    EXPECT_EQ(Find<QLabel>(&window, "Label3")->text(), "Print from  :");
    EXPECT_EQ(Find<QCheckBox>(&window, "ChkFile")->text(), "Print to file  :  Cdon649a.wri");
    EXPECT_EQ(Find<QLineEdit>(&window, "Text1")->text(), t.path("draws.pdf"));
    EXPECT_TRUE(Button(&window, "CmdPrint")->isEnabled());

    // A new start pulls the end to the same draw, here from 11 to 4. An end before the start, 2,
    // is put back to 4, while 8 lies after it and stays.
    Choose(&window, "CboFrom", 4);
    EXPECT_EQ(to->currentIndex(), 4);
    Choose(&window, "CboTo", 2);
    EXPECT_EQ(to->currentIndex(), 4);
    Choose(&window, "CboTo", 8);
    EXPECT_EQ(to->currentIndex(), 8);
}

TEST(FrmPrintData, ExportsEveryDrawToTheTempFolderAndOpensThatFile) {
    PrintTest t(3);
    FrmPrintData window(t.app, t.database);
    window.fillNow();
    // A later start and zero copies are set on purpose: the export must ignore both, write all
    // three draws and show no message.
    Choose(&window, "CboFrom", 1);
    Find<QLineEdit>(&window, "Text2")->setText("0");
    Find<QCheckBox>(&window, "ChkFile")->click();
    EXPECT_EQ(Find<QComboBox>(&window, "CboFrom")->currentIndex(), 0);
    EXPECT_FALSE(Find<QComboBox>(&window, "CboFrom")->isEnabled());
    Button(&window, "CmdPrint")->click();
    const QString exported = t.app.folders.TempFolder + "Cdon649a.wri";
    EXPECT_EQ(window.exportPath(), exported);
    // The comparison is on raw bytes, so it fixes the CRLF line ends and the single byte C9 for
    // the accented capital. The hex escape ends before the "t", which is not a hex digit.
    EXPECT_EQ(readBytes(exported),
              QByteArray("Country/Pays : Canada\r\nStates/\xC9tats : Ontario\r\nLottery/Loterie : Lotto 6/49\r\n"
                         "Date format/Format de date : mm/dd/yyyy\r\n \r\n"
                         "01/03/2026  03 09 17 25 33 41  (07)\r\n01/10/2026  03 09 17 25 33 41  (07)\r\n"
                         "01/17/2026  03 09 17 25 33 41  (07)\r\n"));
    // A canonical path is empty for a file that does not exist, so this also needs the export to
    // be on disk.
    EXPECT_EQ(t.shell.openedFiles, QStringList{QFileInfo(exported).canonicalFilePath()});
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// With no printer installed both the printout (into a PDF file the user names) and the export
// are offered.
// The export is written all the same when no program opens it; a message says where it is.
TEST(FrmPrintData, AnExportNoProgramOpensIsNamedWithItsFolder) {
    PrintTest t(3);
    t.shell.fileResult = false;
    FrmPrintData window(t.app, t.database);
    window.fillNow();
    Find<QCheckBox>(&window, "ChkFile")->click();
    Button(&window, "CmdPrint")->click();
    const QFileInfo exported(t.app.folders.TempFolder + "Cdon649a.wri");
    EXPECT_TRUE(readBytes(exported.filePath()).startsWith("Country/Pays : Canada\r\n"));
    // Asserted rather than expected, because the next check reads the last message and needs one
    // to be there.
    ASSERT_EQ(t.messages.numbers(), QList<int>{30687});
    EXPECT_EQ(t.messages.last().text, "No program on this computer could open the file Cdon649a.wri.\n\n"
                                      "You will find it in the folder  :  " +
                                          exported.canonicalPath());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmPrintData, WithoutAPrinterTheDrawsPrintIntoAPdfFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintTest t;
    // Must come before the window is built: the printer box is already checked before the dates
    // are read.
    t.printer.name.clear();
    FrmPrintData window(t.app, t.database);
    EXPECT_EQ(Find<QLineEdit>(&window, "Text1")->text(), "PDF file");
    EXPECT_FALSE(Button(&window, "CmdPrint")->isEnabled());  // until the dates are read
    window.fillNow();
    EXPECT_TRUE(Button(&window, "CmdPrint")->isEnabled());
    // Ticking and unticking the export box must leave the button usable both times, since neither
    // way needs a printer.
    Find<QCheckBox>(&window, "ChkFile")->click();
    EXPECT_TRUE(Button(&window, "CmdPrint")->isEnabled());
    Find<QCheckBox>(&window, "ChkFile")->click();
    ASSERT_TRUE(Button(&window, "CmdPrint")->isEnabled());

    Choose(&window, "CboFrom", 1);
    Choose(&window, "CboTo", 2);
    // The answer is queued before the click because the save dialog is asked for while the click
    // is being handled.
    t.messages.saveAnswers.enqueue(t.path("My draws.PDF"));
    Button(&window, "CmdPrint")->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    ASSERT_EQ(t.messages.saveDialogs.size(), 1);
    EXPECT_EQ(QFileInfo(t.messages.saveDialogs.first().proposedPath).fileName(), "Cdon649a.pdf");
    const QStringList pages = PdfPages(t.path("My draws.PDF"));
    ASSERT_EQ(pages.size(), 1);
    for (const char* expected : {"Quarvelline", "Lotto 6/49", "(0002)", "01/10/2026", "(0003)", "01/17/2026",
                                 "03 09 17 25 33 41"})
        EXPECT_TRUE(pages.first().contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                           << pages.first().toStdString();
    EXPECT_FALSE(pages.first().contains("(0001)"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmPrintData, CopiesBelowOneAreRefusedAndEachCopyIsAJob) {
    PrintTest t;
    FrmPrintData window(t.app, t.database);
    t.record(window);
    window.fillNow();
    auto* copies = Find<QLineEdit>(&window, "Text2");
    // "00" and the empty text count as less than one, just like "0". After each refusal the box
    // goes back to "1" and no job has started.
    for (const char* refused : {"0", "00", ""}) {
        t.messages.shown.clear();
        copies->setText(refused);
        Button(&window, "CmdPrint")->click();
        EXPECT_EQ(t.messages.numbers(), QList<int>{10022}) << refused;
        EXPECT_EQ(copies->text(), "1");
        EXPECT_EQ(t.jobs, 0);
    }
    copies->setText("3");
    Choose(&window, "CboFrom", 2);
    Choose(&window, "CboTo", 6);
    Button(&window, "CmdPrint")->click();
    // Indexes 2 to 6 include both ends, which makes five draws, and three copies give three
    // separate jobs.
    EXPECT_EQ(t.log, QStringList({"end after 5", "end after 5", "end after 5"}));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmPrintData, LettersInTheCopiesBoxAreRefusedOneByOne) {
    if (!StringTable::instance().contains(10021))
        GTEST_SKIP() << "text 10021 comes with the draw entry's table";
    PrintTest t;
    FrmPrintData window(t.app, t.database);
    window.fillNow();
    auto* copies = Find<QLineEdit>(&window, "Text2");
    // Selecting everything first makes the typed "2" replace the old content. Real key events are
    // needed here, because setText would bypass key handling; the "a" is dropped with a message
    // and the "2" stays.
    copies->selectAll();
    QTest::keyClicks(copies, "2a");
    EXPECT_EQ(copies->text(), "2");
    EXPECT_EQ(t.messages.numbers(), QList<int>{10021});
}

TEST(FrmPrintData, AThousandDrawsAskFirst) {
    PrintTest t(1000);
    FrmPrintData window(t.app, t.database);
    t.record(window);
    window.fillNow();
    Button(&window, "CmdPrint")->click();  // No
    EXPECT_EQ(t.messages.numbers(), QList<int>{10027});
    EXPECT_EQ(t.messages.last().buttons, 292);
    EXPECT_EQ(t.jobs, 0);
    EXPECT_NE(window.result(), QDialog::Accepted);
    // Indexes 1 to 999 leave out the first draw, one below the count that brings up the question.
    Choose(&window, "CboFrom", 1);  // 999 draws print at once
    Choose(&window, "CboTo", 999);
    Button(&window, "CmdPrint")->click();
    // The list was not cleared, so the single entry is still the earlier question and no second
    // one was asked.
    EXPECT_EQ(t.messages.numbers(), QList<int>{10027});
    EXPECT_EQ(t.log, QStringList{"end after 999"});
}

TEST(FrmPrintData, StopOrEscapeDropsTheCopyUnderWay) {
    for (const bool escape : {false, true}) {
        PrintTest t(300);
        FrmPrintData window(t.app, t.database);
        // A child widget counts as visible only once its window is shown, which the checks on the
        // Stop and Cancel buttons depend on.
        window.show();
        t.record(window, [&window, escape](int line) {
            if (line != 40)
                return;
            EXPECT_TRUE(window.printing());
            EXPECT_TRUE(Button(&window, "CmdStop")->isVisible());
            EXPECT_FALSE(Button(&window, "CmdPrint")->isEnabled());
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                Button(&window, "CmdStop")->click();
        });
        window.fillNow();
        Find<QLineEdit>(&window, "Text2")->setText("2");
        Button(&window, "CmdPrint")->click();
        // One entry for two requested copies: the stop takes effect before the next draw and the
        // second copy is never begun.
        EXPECT_EQ(t.log, QStringList{"abort after 40"}) << escape;
        // Escape normally closes a QDialog; during printing it may only stop the job.
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.printing());
        EXPECT_EQ(Find<QLabel>(&window, "LbProgress")->text(), LoadText(t.app, 30562));
        EXPECT_TRUE(Button(&window, "CmdPrint")->isEnabled());
        EXPECT_TRUE(Button(&window, "CmdCancel")->isVisible());
        window.reject();
    }
}

TEST(FrmPrintData, AFailedPrintOrExportIsReportedAndLeavesNothingBehind) {
    PrintTest t;
    FrmPrintData window(t.app, t.database);
    t.record(window, [](int line) {
        // The error travels out of printText into the dialog's print code, which has to abort the
        // job and turn the error into a message.
        if (line == 3)
            throw RuntimeError(RuntimeError::DeviceIoError);
    });
    window.fillNow();
    Button(&window, "CmdPrint")->click();
    EXPECT_EQ(t.log, QStringList{"abort after 3"});
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_TRUE(t.messages.last().text.endsWith("{57} Device I/O error")) << t.messages.last().text.toStdString();
    // Rejected is also the result of a dialog that has not been closed, so this shows only that
    // the failed print was not accepted.
    EXPECT_EQ(window.result(), QDialog::Rejected);

    // Cleared so that the single number expected below can come only from the export.
    t.messages.shown.clear();
    t.fileSystem.refuseWritesIn(t.app.folders.TempFolder);
    FrmPrintData exporting(t.app, t.database);
    exporting.fillNow();
    Find<QCheckBox>(&exporting, "ChkFile")->click();
    Button(&exporting, "CmdPrint")->click();
    EXPECT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_FALSE(QFile::exists(exporting.exportPath()));
    EXPECT_TRUE(t.shell.openedFiles.isEmpty());
}

TEST(FrmPrintData, APrintedRangeReadsBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintTest t(8, 2);
    FrmPrintData window(t.app, t.database);
    window.fillNow();
    // Indexes 2 to 4 are draws (0003) to (0005), dated 17 to 31 January; the neighbours (0002) and
    // (0006) must not appear.
    Choose(&window, "CboFrom", 2);
    Choose(&window, "CboTo", 4);
    Button(&window, "CmdPrint")->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("draws.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    for (const char* expected : {"Quarvelline", "Lottery name", "Lotto 6/49", "Print from", "01/17/2026", "Print to",
                                 "01/31/2026", "Total draws", "(0003)", "(0005)", "03 09 17 25 33 41 (07)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains("(0002)"));
    EXPECT_FALSE(page.contains("(0006)"));
    // The second set of numbers appears once for each of the three draws in the range.
    EXPECT_EQ(page.count("02 04 06 08 10 12"), 3);
    // The second draw stands on its own line, under the first draw's numbers.
    for (const QString& line : page.split('\n')) {
        if (line.contains("02 04 06 08 10 12")) {
            EXPECT_FALSE(line.contains("03 09")) << line.toStdString();
        }
    }
}
