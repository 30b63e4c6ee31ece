// The detailed winnings, the pool statistics and the points table over checks the engine makes
// from databases and pools made in the test.
#include "checks/check_engine.h"
#include "checks/check_windows.h"
#include "checks/ui/FrmPDetailed.h"
#include "checks/ui/FrmPStats.h"
#include "checks/ui/FrmPoints.h"
#include "checks/ui/FrmResults.h"
#include "checks/ui/check_window_registry.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/ui_window_factory.h"
#include "platform/ui/screen_units.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"
#include "platform/file_system.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Holds a lottery and a pool that a test fills first and check() then writes, loads and checks.
// The flags are indexed by numbers matched: regular prizes at 3, 4, 5 and 6, and a bonus prize at
// 5, which makes the five levels 3/6, 4/6, 5/6, 5/6+ and 6/6.
struct CheckedPool : TestApp {
    LotteryFixture lottery;
    BetPoolFixture pool;

    CheckedPool() {
        lottery.drawDays = QStringLiteral("1111111");
        lottery.regularPrizeFlags = QStringLiteral("0001111000");
        lottery.extraPrizeFlags = QStringLiteral("0000010000");
    }
    // Anne wins twice at 3, Bruno 5 + the bonus, Carl 4 on the first draw; Emil 6 on the second.
    void threeDraws() {
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 5), {10, 11, 12, 13, 14, 15}, {1});
        lottery.draw(QDate(2003, 1, 6), {40, 41, 42, 43, 44, 45}, {46});
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}, {{1, 2, 3, 30, 31, 32}}});
        pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 7}}});
        pool.player(QStringLiteral("Carl"), {{{1, 2, 3, 4, 10, 11}}});
        // The 0 makes Dora inactive. Her set matches all six numbers of the first draw, so she
        // would show up in the lists and the points if inactive players were checked.
        pool.player(QStringLiteral("Dora"), {{{1, 2, 3, 4, 5, 6}}}, 0);
        pool.player(QStringLiteral("Emil"), {{{10, 11, 12, 13, 14, 15}}});
    }
    void keno(const QString& flags) {
        lottery = LotteryFixture(QStringLiteral("1208000000001101"), QStringLiteral("1111111"));
        lottery.kenoPrizeFlags = flags;
        pool.type = 1;
        pool.numbersPerSet = 10;
        pool.highestNumber = 80;
    }
    // Runs the whole path from fixtures to results: both files are written and read back, then the
    // engine checks the draws. Call it after all draws and players are added, as later ones would
    // not reach the files. It returns void because ASSERT_EQ can only be used in a function that
    // does.
    void check() {
        const QString file = lottery.write(path(QStringLiteral("Lottery.db")));
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), file, QDate(2026, 12, 17));
        app.lottery.DatabasePath = file;
        app.files.BetPoolFilePath = pool.write(path(QStringLiteral("Club.bpl")));
        LoadBetPool(app);
        // Record 10 holds the first draw, so the range covers every draw the fixture wrote.
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = app.lottery.LastRecord;
        ASSERT_EQ(RunPoolCheck(app), CheckOutcome::Finished);
    }
};

QLabel* Label(QWidget* w, const QString& name) { return w->findChild<QLabel*>(name); }
QColor Back(QLabel* label) { return label->palette().color(QPalette::Window); }
QColor Text(QLabel* label) { return label->palette().color(QPalette::WindowText); }

QStringList Row(QAbstractItemModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells;
}

// Collects the visible headings by walking Structure_0, Structure_1 and so on up to the first
// missing name. isHidden tells whether a label itself was hidden even when the window was never
// shown, where isVisible would be false for all of them.
QStringList Headings(QWidget* w) {
    QStringList shown;
    for (int i = 0;; ++i) {
        QLabel* heading = Label(w, QStringLiteral("Structure_%1").arg(i));
        if (!heading)
            break;
        if (!heading->isHidden())
            shown << heading->text();
    }
    return shown;
}

}  // namespace

TEST(FrmPDetailed, FillsOnceAfterPaintingAndChoosesTheLastLine) {
    CheckedPool t;
    t.threeDraws();
    t.check();
    FrmPDetailed window(t.app);
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 2151) + "Club");
    EXPECT_EQ(Headings(&window), QStringList({"3/6", "4/6", "5/6", "5/6+", "6/6"}));
    EXPECT_FALSE(window.findChild<QWidget*>("Back")->isHidden());
    window.show();
    // The list is filled from the event loop after the window has painted, so events must run
    // until filled() is true; Back is not hidden before that.
    ProcessEventsUntil([&] { return window.filled(); });
    EXPECT_TRUE(window.findChild<QWidget*>("Back")->isHidden());

    auto* list = window.findChild<QTreeView*>("LstResults");
    QAbstractItemModel* model = list->model();
    // Three winners in the first draw and Emil in the second make four lines. The third draw has
    // no winner and gets no line.
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(Row(model, 0), QStringList({"01/04/2003", "Anne", "2", " - ", " - ", " - ", " - "}));
    EXPECT_EQ(Row(model, 1), QStringList({"", "Bruno", " - ", " - ", " - ", "1", " - "}));
    EXPECT_EQ(Row(model, 3), QStringList({"01/05/2003", "Emil", " - ", " - ", " - ", " - ", "1"}));
    EXPECT_EQ(model->index(1, 0).data(Qt::AccessibleTextRole).toString(), "\tBruno\t - \t - \t - \t1\t - ");
    EXPECT_EQ(list->currentIndex().row(), 3);
    // The tip takes the first ten characters of the line's text: for Emil's line that is the date,
    // for Carl's below it is a tab, the name, a tab, the dash with its spaces and another tab.
    EXPECT_EQ(t.statusBar.tips(), LoadText(t.app, 22151) + "01/05/2003");

    // The arrow keys choose lines as clicks do.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(t.statusBar.tips(), LoadText(t.app, 22151) + "\tCarl\t - \t");
    EXPECT_FALSE(list->accessibleName().isEmpty());
    EXPECT_EQ(Label(&window, "Label1")->text(), LoadText(t.app, 2112));
    EXPECT_EQ(Label(&window, "Label2")->text(), LoadText(t.app, 2113));
}

TEST(FrmPDetailed, TwentyPrizeLevelsGetAColumnAndAHeadingEach) {
    CheckedPool t;
    t.lottery.parameters = QStringLiteral("2064901000000001");
    // Ten flags set in each of the two strings give 10 regular and 10 bonus levels, for 0 to 9
    // matched, even though a set here has only six numbers.
    t.lottery.regularPrizeFlags = t.lottery.extraPrizeFlags = QString(10, '1');
    t.lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
    t.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 7}}});
    t.check();
    FrmPDetailed window(t.app);
    window.fillList();
    const QStringList headings = Headings(&window);
    ASSERT_EQ(headings.size(), 20);
    EXPECT_EQ(headings.first(), "0/6");
    EXPECT_EQ(headings.last(), "9/6+");
    QAbstractItemModel* model = window.findChild<QTreeView*>("LstResults")->model();
    // The date and the player take two columns before the 20 levels. Regular and bonus levels
    // alternate, so n matched with the bonus is level 2n + 1 counted from 0: for 5 that is 11, in
    // column 13.
    EXPECT_EQ(model->columnCount(), 22);
    // 5 matched with the bonus ball: column 5/6+ (the 12th level).
    EXPECT_EQ(model->index(0, 2 + 11).data().toString(), "1");
    // Every heading stands inside the window.
    EXPECT_LE(Label(&window, "Structure_19")->geometry().right(), window.width());
}

// A player's name of the longest a pool holds stands whole in its column, and each level heading
// stays over its column.
TEST(FrmPDetailed, PlayerNamesStandWholeAndHeadingsOverTheirColumns) {
    CheckedPool t;
    t.lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
    const QString name = QStringLiteral("Wilhelmina Montgomery");
    t.pool.player(name, {{{1, 2, 3, 4, 5, 7}}});
    t.check();
    FrmPDetailed window(t.app);
    window.fillList();
    auto* list = window.findChild<QTreeView*>("LstResults");
    EXPECT_GT(list->columnWidth(1), list->fontMetrics().horizontalAdvance(name));
    const QStringList headings = Headings(&window);
    ASSERT_FALSE(headings.isEmpty());
    for (int i = 0; i < headings.size(); ++i) {
        // columnViewportPosition counts from the list's viewport, so the point is mapped to the
        // window before it is compared with the heading's own x. Columns 0 and 1 are the date and
        // the player, hence the 2.
        const int column = list->viewport()->mapTo(&window, QPoint(list->columnViewportPosition(2 + i), 0)).x();
        QLabel* heading = Label(&window, QStringLiteral("Structure_%1").arg(i));
        EXPECT_NEAR(heading->x(), column, 1) << i;
        EXPECT_EQ(heading->width(), list->columnWidth(2 + i)) << i;
        EXPECT_LE(heading->geometry().right(), window.width()) << i;
    }
}

TEST(FrmPStats, OpensWithTheSummaryAndTheGapsAndComputesThePointsOnDemand) {
    CheckedPool t;
    t.threeDraws();
    t.check();
    FrmPStats window(t.app);
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 2201) + "  { " + t.app.lottery.LotteryName + " }");
    auto* pane = window.findChild<InfoPaneView*>("Backgrnd");
    ASSERT_EQ(pane->lines().size(), 11);
    EXPECT_EQ(pane->lines()[0].value, "Club");
    EXPECT_EQ(pane->lines()[9].value, "0003");
    // Emil's win comes in the draw right after the first one, so there is one pair of neighbouring
    // winning draws with no draw between them, and the dates below are those of the two.
    EXPECT_EQ(Label(&window, "LbH_0")->text(), "0001");  // records 10 and 11
    EXPECT_EQ(Label(&window, "LbGap")->text(), "0");
    EXPECT_EQ(Label(&window, "LbWFrom")->text(), "01/04/2003");
    EXPECT_EQ(Label(&window, "LbWTo")->text(), "01/05/2003");

    // Before Compute data.
    for (const char* name : {"LbPTPoints", "LbBestM", "LbBestY", "LbFP", "LbLP"})
        EXPECT_EQ(Label(&window, name)->text(), "?") << name;
    auto* players = window.findChild<QTreeWidget*>("LstPlayers");
    auto* print = window.findChild<QPushButton*>("CmdPrint");
    auto* byName = window.findChild<QRadioButton*>("OpName");
    auto* byRank = window.findChild<QRadioButton*>("OpRank");
    EXPECT_EQ(players->topLevelItemCount(), 0);
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(byName->isChecked());
    EXPECT_FALSE(byRank->isChecked());

    // Neither option chosen: by rank.
    QTest::mouseClick(window.findChild<QPushButton*>("CmdData"), Qt::LeftButton);
    EXPECT_TRUE(print->isEnabled());
    // Anne has 2 wins at 1 point, Carl one at 10, Bruno one at 500 for 5 and the bonus, and Emil
    // one at 1000: 2 + 10 + 500 + 1000 = 1512.
    EXPECT_EQ(Label(&window, "LbPTPoints")->text(), QString("1") + SystemGroupMark() + "512");
    EXPECT_EQ(Label(&window, "LbFP")->text(), "Emil");
    EXPECT_EQ(Label(&window, "LbLP")->text(), "Anne");
    EXPECT_EQ(Label(&window, "LbBestY")->text(), "2003");
    ASSERT_EQ(players->topLevelItemCount(), 4);
    EXPECT_EQ(players->topLevelItem(0)->text(0), "Emil");
    EXPECT_EQ(players->topLevelItem(0)->text(1), PointsShareText(1000, 1512));
    EXPECT_EQ(players->topLevelItem(3)->text(0), "Anne");

    // Keyboard focus is held only by an active window, so the window has to be shown and active
    // before the last check on focusWidget.
    window.show();
    WaitUntilActive(&window);
    // The click goes near the left edge because a radio button reacts only over its mark and text,
    // and the centre of a wide one may lie outside both. The list is sorted anew without computing
    // again.
    QTest::mouseClick(byName, Qt::LeftButton, {}, QPoint(5, byName->height() / 2));
    EXPECT_TRUE(byName->isChecked());
    EXPECT_EQ(players->topLevelItem(0)->text(0), "Anne");
    EXPECT_EQ(players->topLevelItem(3)->text(0), "Emil");
    EXPECT_EQ(QApplication::focusWidget(), print);
}

TEST(FrmPStats, PrintHandsTheComputedStatisticsAndTableOfPointsTheLevelPoints) {
    CheckedPool t;
    t.threeDraws();
    t.check();
    FrmPStats window(t.app);
    QTest::mouseClick(window.findChild<QPushButton*>("CmdPrint"), Qt::LeftButton);
    EXPECT_TRUE(t.windows.opened.isEmpty());  // disabled until computed

    // The table of points opens without Compute data, while Print needs it. Names and arguments
    // are recorded in the same order, so arguments[0] belongs to FrmPoints and arguments[1] to
    // FrmPrintPStats.
    QTest::mouseClick(window.findChild<QPushButton*>("CmdLoad"), Qt::LeftButton);
    window.CmdData_Click();
    QTest::mouseClick(window.findChild<QPushButton*>("CmdPrint"), Qt::LeftButton);
    ASSERT_EQ(t.windows.opened, QStringList({"FrmPoints", "FrmPrintPStats"}));
    const LevelPoints points = std::any_cast<LevelPoints>(t.windows.arguments[0]);
    EXPECT_EQ(points.RegularPoints[6], 1000);
    EXPECT_EQ(points.ExtraPoints[5], 500);
    const PoolStatistics printed = std::any_cast<PoolStatistics>(t.windows.arguments[1]);
    EXPECT_TRUE(printed.computed);
    EXPECT_EQ(printed.PoolTotalPoints, 1512);
    // These are player numbers, counted from 1 in the order the players were added: Emil 5, Bruno
    // 2, Carl 3, Anne 1. Dora, number 4, is absent because she is inactive.
    EXPECT_EQ(printed.ranking.byRank, (std::vector<int>{5, 2, 3, 1}));
    EXPECT_EQ(printed.LbH, window.statistics().LbH);
}

TEST(FrmPoints, KenoLevelsAreMarkedAndLargeValuesWrittenAsPowers) {
    struct Case {
        const char* name;
        QString flags;
        QStringList cells;  // LbR_0 .. LbR_10
        QList<bool> marked;
    };
    // The string has 1 + 45 + 10 = 56 characters. The marks expected for ten numbers per play
    // match its first character, for 0 matched, and its last ten, for 1 to 10 matched: four zeros,
    // then ones from 5 on.
    const QString from5 = QStringLiteral("1") + QString(45, '0') + QStringLiteral("0000111111");
    const Case cases[] = {
        {"0 and 5 to 10", from5, {"1", "0", "0", "0", "0", "10", "100", "1000", "10000", "100000", "1000000"},
         {true, false, false, false, false, true, true, true, true, true, true}},
        {"every level", QString(56, '1'),
         {"1", "10", "100", "1000", "10000", "100000", "1000000", "10000000", "1 x 10^8", "1 x 10^9", "1 x 10^10"},
         QList<bool>(11, true)},
    };
    // Each level with a prize is worth ten times the one before it and the others get 0, so in the
    // first case 0 matched is worth 1 and 5 matched is worth 10. Values up to 10^7 are written out
    // and larger ones as powers; 10^10 no longer fits a 32-bit integer.
    for (const Case& c : cases) {
        TestApp t;
        LotteryHeader keno;
        keno.LotteryType = 1;
        keno.KenoPrizeFlags = c.flags;
        FrmPoints window(t.app, ComputePointsTable(keno, 10));
        for (int k = 0; k <= 10; ++k) {
            QLabel* cell = Label(&window, QStringLiteral("LbR_%1").arg(k));
            EXPECT_EQ(cell->text(), c.cells[k]) << c.name << " " << k;
            EXPECT_EQ(Back(cell), ColorFromBgr(c.marked[k] ? 0x000000 : 0x808080)) << c.name << " " << k;
            EXPECT_EQ(Text(Label(&window, QStringLiteral("LbN_%1").arg(k))), ColorFromBgr(c.marked[k] ? 0x000000 : 0x808080));
        }
        // Keno shows no bonus levels, so the second row is hidden, while level 10 is shown; the
        // lotto test below expects the reverse.
        EXPECT_TRUE(Label(&window, "LbE_0")->isHidden());
        for (const char* name : {"LbN_10", "Label7", "Label8"})
            EXPECT_FALSE(Label(&window, name)->isHidden()) << name;
        EXPECT_FALSE(window.findChild<QWidget*>("Picture2")->isHidden());
    }
}

TEST(FrmPoints, LottoBonusLevelsShowInTheSecondRow) {
    TestApp t;
    LotteryHeader lotto;
    lotto.LotteryType = 2;
    lotto.RegularPrizeFlags = QStringLiteral("0001111000");
    lotto.ExtraPrizeFlags = QStringLiteral("0000010000");
    FrmPoints window(t.app, ComputePointsTable(lotto, 6));
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 2251));
    // The regular levels 3, 4 and 5 are worth 1, 10 and 100. The bonus at 5 is worth five times
    // its regular level, which is still below the 1000 for 6.
    EXPECT_EQ(Label(&window, "LbR_5")->text(), "100");
    EXPECT_EQ(Label(&window, "LbE_5")->text(), "500");
    EXPECT_EQ(Back(Label(&window, "LbE_5")), ColorFromBgr(0x000000));
    EXPECT_EQ(Text(Label(&window, "LbN_5")), ColorFromBgr(0x000000));
    EXPECT_EQ(Label(&window, "LbE_4")->text(), "0");
    EXPECT_EQ(Back(Label(&window, "LbE_4")), ColorFromBgr(0x808080));
    EXPECT_EQ(Text(Label(&window, "LbN_2")), ColorFromBgr(0x808080));
    for (const char* name : {"LbN_10", "Label7", "Label8"})
        EXPECT_TRUE(Label(&window, name)->isHidden()) << name;
    EXPECT_TRUE(window.findChild<QWidget*>("Picture2")->isHidden());
    EXPECT_FALSE(Label(&window, "LbE_0")->isHidden());
}

// The results window's Details and Stats open the real windows over the pool check's results.
TEST(FrmPoolAnalysis, TheResultsWindowOpensTheDetailsAndTheStatistics) {
    CheckedPool t;
    t.threeDraws();
    t.check();
    UiWindowFactory factory;
    RegisterCheckWindows(factory);
    for (const char* name : {"FrmPDetailed", "FrmPStats", "FrmPoints"})
        EXPECT_TRUE(factory.has(name)) << name;
    t.app.services.windows = &factory;
    FrmResults results(t.app);
    results.firstDisplay();
    QStringList seen;
    // Each opened window is modal and holds up Img_Click until it closes, so the handlers that
    // read and close the windows must be in place before the clicks.
    ModalWindows modal;
    modal.on(
        "FrmPDetailed",
        [&](QWidget* details) {
            seen << "FrmPDetailed " + QString::number(static_cast<FrmPDetailed*>(details)->list().size());
            details->close();
        },
        [](QWidget* details) { return static_cast<FrmPDetailed*>(details)->filled(); });
    // The gap is set as the window opens, so there is no condition to wait for here, unlike the
    // details, whose list is not complete until filled() is true.
    modal.on("FrmPStats", [&](QWidget* stats) {
        seen << "FrmPStats " + stats->findChild<QLabel*>("LbGap")->text();
        stats->close();
    });
    results.show();
    results.Img_Click(1);
    results.Img_Click(0);  // a range of fewer than ten draws: message 10099 first
    EXPECT_EQ(seen, QStringList({"FrmPDetailed 4", "FrmPStats 0"}));
    EXPECT_EQ(t.messages.numbers(), QList<int>({10099}));
}

// A screen reader names every button, option and list of the three windows.
TEST(FrmPoolAnalysis, EveryControlIsNamed) {
    CheckedPool t;
    t.threeDraws();
    t.check();
    FrmPDetailed details(t.app);
    FrmPStats stats(t.app);
    FrmPoints points(t.app, ComputePointsTable(t.app.lottery, 6));
    for (QWidget* window : {static_cast<QWidget*>(&details), static_cast<QWidget*>(&stats), static_cast<QWidget*>(&points)}) {
        // A button without an accessible name of its own is announced by its text, so a text that
        // is not empty is enough.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
            if (!qobject_cast<QHeaderView*>(view)) {  // the lists' hidden headers
                EXPECT_FALSE(view->accessibleName().isEmpty()) << view->objectName().toStdString();
            }
    }
    EXPECT_FALSE(stats.findChild<InfoPaneView*>("Backgrnd")->accessibleDescription().isEmpty());
    EXPECT_EQ(stats.findChild<QLabel*>("LbGap")->accessibleName(), LoadText(t.app, 2225));
}
