// The print dialog of a pool's statistics behind the statistics window's Print: copies, a
// failure, and the report read back from a PDF.
#include "checks/ui/FrmPrintPStats.h"

#include "checks/check_engine.h"
#include "checks/check_windows.h"
#include "checks/ui/FrmPStats.h"
#include "checks/ui/check_window_registry.h"
#include "core/loaded_lottery.h"
#include "core/ui/ui_window_factory.h"
#include "platform/printer_query.h"
#include "pools/bet_pool_file.h"
#include "support/pdf_text.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <utility>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Checks that a pool's statistics print correctly, from the statistics window through the print
// dialog to a recorded job or a PDF. The fixture writes a small lottery database and a pool file,
// loads both and runs the pool check, so each test starts from known wins. printFromTheWindow then
// reaches the dialog by way of the statistics window and hands it to the test's callback. A test
// that calls setSurfaceMaker has its jobs recorded in memory; without that call, the report goes
// to the PDF path that NamedPrinter returns as the printer's name.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return name; }
    QString name;
};

// Anne wins twice at 3, Bruno 5 + the bonus, Carl 4 on the first draw; Emil 6 on the second.
struct PrintPoolStats : TestApp {
    // The order of the steps counts: LastRecord comes from the database header, so the header is
    // read before the range is set, and the pool is loaded before the check runs. The first draw
    // is record 10, so three draws make the range 10 to 12.
    PrintPoolStats() {
        app.services.printers = &printer;
        printer.name = path("statistics.pdf");
        LotteryFixture lottery;
        lottery.drawDays = QStringLiteral("1111111");
        // A flag's place, counted from 0, is a number of hits: places 3 to 6 are set, so three
        // hits or more win. Among the extra flags only place 5 is set, so the bonus counts only
        // beside five hits. Carl's 10 and 11 with the bonus 1 on the second draw therefore win
        // nothing.
        lottery.regularPrizeFlags = QStringLiteral("0001111000");
        lottery.extraPrizeFlags = QStringLiteral("0000010000");
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 5), {10, 11, 12, 13, 14, 15}, {1});
        // No ticket holds a number of this draw, so the range also has a draw without a win.
        lottery.draw(QDate(2003, 1, 6), {40, 41, 42, 43, 44, 45}, {46});
        BetPoolFixture pool;
        pool.administrator = QStringLiteral("Zoe");
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}, {{1, 2, 3, 30, 31, 32}}});
        pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 7}}});
        pool.player(QStringLiteral("Carl"), {{{1, 2, 3, 4, 10, 11}}});
        // The final 0 makes Dora inactive. Her ticket has all six numbers of the first draw, so
        // counting her would add a second top winner to the ranking.
        pool.player(QStringLiteral("Dora"), {{{1, 2, 3, 4, 5, 6}}}, 0);
        pool.player(QStringLiteral("Emil"), {{{10, 11, 12, 13, 14, 15}}});
        database = lottery.write(path(QStringLiteral("Lottery.db")));
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), database, QDate(2026, 12, 17));
        app.lottery.DatabasePath = database;
        app.files.BetPoolFilePath = pool.write(path(QStringLiteral("Club.bpl")));
        LoadBetPool(app);
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = app.lottery.LastRecord;
        // A fatal ASSERT returns from its function, which does not compile in a constructor, hence
        // EXPECT.
        EXPECT_EQ(RunPoolCheck(app), CheckOutcome::Finished);
    }
    // The statistics window computes its data (sorted by name on screen) and its Print opens the
    // real dialog, which `act` drives.
    void printFromTheWindow(const std::function<void(FrmPrintPStats&)>& act) {
        // The callback is captured by copy because the handler stays registered after this
        // function returns. The dialog is never run modally: act clicks its buttons directly and
        // then inspects it.
        windows.answer(Windows::FrmPrintPStats, [act](AppState& state, const PoolStatistics& statistics) {
            FrmPrintPStats dialog(state, statistics);
            act(dialog);
            return NoResult();
        });
        FrmPStats window(app);
        window.findChild<QRadioButton*>("OpName")->click();
        window.findChild<QPushButton*>("CmdPrint")->click();
        // Without this check a Print button that opened nothing would go unnoticed, as the
        // expectations inside act would simply not run.
        ASSERT_EQ(windows.opened, QStringList{"FrmPrintPStats"});
    }
    NamedPrinter printer;
    RecordedPrintJobs jobs;
    QString database;
};

}  // namespace

TEST(FrmPrintPStats, TwoCopiesFromTheStatisticsWindowAreTwoIdenticalJobs) {
    PrintPoolStats t;
    t.printFromTheWindow([&t](FrmPrintPStats& dialog) {
        // Has to come before the click on CmdPrint, or the job would go to the real PDF path.
        dialog.setSurfaceMaker(t.jobs.maker());
        EXPECT_EQ(dialog.objectName(), "FrmPrintPStats");
        EXPECT_EQ(dialog.windowTitle(), "Print");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), t.path("statistics.pdf"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), "1");
        auto* print = dialog.findChild<QPushButton*>("CmdPrint");
        EXPECT_TRUE(print->isEnabled());
        EXPECT_TRUE(print->isDefault());
        dialog.findChild<QLineEdit*>("Text2")->setText("2");
        print->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(t.messages.shown.isEmpty());
    ASSERT_EQ(t.jobs.jobs.size(), 2u);
    EXPECT_EQ(t.jobs.jobs[0].log.last(), "end");
    EXPECT_EQ(t.jobs.jobs[1].log, t.jobs.jobs[0].log);
    // Ranked, although the window showed its players by name.
    QStringList names;
    // The players' names are the texts printed at x 2000, so collecting that column gives the
    // order of the list.
    for (const auto& printed : t.jobs.jobs[0].printed)
        if (printed.x == 2000)
            names << printed.text;
    EXPECT_EQ(names, QStringList({"Emil", "Bruno", "Carl", "Anne"}));
}

TEST(FrmPrintPStats, StatisticsNotComputedCannotBePrintedAndTheWindowIsRegistered) {
    PrintPoolStats t;
    // The pool check has run, but no statistics window has computed anything from it, so the
    // button must stay disabled.
    FrmPrintPStats dialog(t.app, OpenPoolStatistics(t.app));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("CmdPrint")->isEnabled());
    UiWindowFactory factory;
    RegisterCheckWindows(factory);
    EXPECT_TRUE(factory.has("FrmPrintPStats"));
}

// The range's dates cannot be read: 10025, the job dropped and the dialog closed.
TEST(FrmPrintPStats, ADatabaseGoneAbortsTheJobWith10025) {
    PrintPoolStats t;
    t.printFromTheWindow([&t](FrmPrintPStats& dialog) {
        dialog.setSurfaceMaker(t.jobs.maker());
        // The file is removed only when the dialog is already open, so it is the printing that
        // meets the missing database.
        ASSERT_TRUE(QFile::remove(t.database));
        dialog.findChild<QPushButton*>("CmdPrint")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    // One job was opened before the failure, so it has to be aborted rather than ended.
    ASSERT_EQ(t.jobs.jobs.size(), 1u);
    EXPECT_TRUE(t.jobs.jobs[0].aborted);
    EXPECT_FALSE(t.jobs.jobs[0].ended);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10025});
}

TEST(FrmPrintPStats, TheStatisticsReadBackFromThePdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintPoolStats t;
    t.printFromTheWindow([](FrmPrintPStats& dialog) { dialog.findChild<QPushButton*>("CmdPrint")->click(); });
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QStringList pages = PdfPages(t.path("statistics.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages.first();
    for (const char* expected :
         {"Quarvelline", "Pool's name", "Club", "Lotto 6/49", "Zoe", "Winning draw(s)", "Pool's statistics",
          "Frequency of skipped winning draws", "Worst case ever was from", "01/04/2003", "01/05/2003",
          "Pool and pool's member performance (active status only)", "List of all active player(s) sorted by rank",
          "% Hit"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
    // Each player and his share on one line, most points first.
    const QStringList lines = page.split(QLatin1Char('\n'));
    // indexOf gives -1 for a line not found, which is never greater than the previous position, so
    // one comparison catches both a missing player and a wrong order.
    int previous = -1;
    // The points add up to the total used for the shares: 1000 + 500 + 10 + 2 = 1512. Anne's 2
    // come from her two tickets with three hits.
    for (const auto& [name, points] : {std::pair<QString, qint64>{"Emil", 1000}, {"Bruno", 500}, {"Carl", 10}, {"Anne", 2}}) {
        // A whole line: the list's indexOf matches exactly.
        const QRegularExpression line(QStringLiteral(".*") + name + QStringLiteral("\\s+") +
                                      QRegularExpression::escape(PointsShareText(points, 1512)) + QStringLiteral(".*"));
        const int at = int(lines.indexOf(line));
        EXPECT_GT(at, previous) << name.toStdString() << "\n" << page.toStdString();
        previous = at;
    }
    EXPECT_FALSE(page.contains(QStringLiteral("Dora")));
}
