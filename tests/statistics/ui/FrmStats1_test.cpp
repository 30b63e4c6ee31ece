// The frequency of single numbers: its chart, list, labels, orders and settings.
#include "statistics/ui/FrmStats1.h"

#include "core/settings.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/ui/window_events.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Compiled(FrmStats1& window, int times = 1) {
    ProcessEventsUntil([&] { return window.compilations() >= times; });
}

// The bars the chart shows, as its description for a screen reader lists them ("n: count, ...").
qsizetype BarsShown(const FrmStats1& window) { return window.Display->accessibleDescription().count(':'); }

// The pairs of labels that overlap in the font the chart draws them with.
QStringList OverlappingLabels(const BarChartView& chart) {
    const TextMeasure font = chart.textMeasure();
    const QList<ChartLabel>& labels = chart.drawing().labels;
    QStringList pairs;
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            if (QRect(labels[i].at, QSize(font.width(labels[i].text), font.height))
                    .intersects(QRect(labels[j].at, QSize(font.width(labels[j].text), font.height))))
                pairs << labels[i].text + "/" + labels[j].text;
    return pairs;
}

// No two scale labels the same (blanks aside).
QStringList RepeatedScaleLabels(const FrmStats1& window) {
    QStringList seen, repeated;
    for (const QLabel* label : window.ScaleNum)
        if (!label->text().isEmpty()) {
            if (seen.contains(label->text()))
                repeated << label->text();
            seen << label->text();
        }
    return repeated;
}

}  // namespace

TEST(FrmStats1, CompilesAfterOpeningAndShowsChartListAndLabels) {
    StatsTest t(60);  // numbers s+1..s+6 with s = 0..39, bonus 49
    t.app.range = {10, 69, QString()};
    FrmStats1 window(t.app);
    EXPECT_EQ(window.windowTitle(), "Stats - Frequency of single numbers of  Lotto 6/49  (60 draws)");
    EXPECT_EQ(window.compilations(), 0);
    EXPECT_EQ(window.ScaleNum.at(1)->text(), "?");
    Compiled(window);
    EXPECT_EQ(window.extraOption(), 1);  // Lotto with a bonus ball
    EXPECT_EQ(window.result().CountTable[49], 60);  // the bonus ball counted
    EXPECT_EQ(window.LstNumbers->count(), 49);
    EXPECT_EQ(window.LstNumbers->item(0)->text(), "{ No. 1 }    \t0002");
    EXPECT_EQ(window.ScaleNum.at(14)->text(), "80.0");  // largest 60: BarScale 80
    EXPECT_EQ(window.ScaleNum.at(1)->text(), "5.7");
    EXPECT_TRUE(window.HScroll1->isEnabled());
    EXPECT_EQ(window.HScroll1->maximum(), 19);
    EXPECT_EQ(BarsShown(window), 31);
    EXPECT_TRUE(window.Display->accessibleDescription().startsWith("1: 2, 2: 4, 3: 6"));
    // 49 numbers at the chart's width: a number stands above its bar where it overlaps none.
    EXPECT_EQ(OverlappingLabels(*window.Display), QStringList());
    EXPECT_EQ(window.Display->drawing().labels.first().text, "1");

    window.OpRankDes->click();
    EXPECT_EQ(window.LstNumbers->item(0)->text(), "{ No. 49 }    \t0060");
    EXPECT_EQ(window.Display->drawing().labels.first().text, "49");
    window.HScroll1->setValue(19);
    EXPECT_EQ(window.Display->drawing().labels.first().text, window.LstNumbers->item(18)->text().mid(6, 2).trimmed());
    EXPECT_EQ(OverlappingLabels(*window.Display), QStringList());
    window.OpNumbers->click();
    EXPECT_EQ(window.HScroll1->value(), 1);
    EXPECT_EQ(window.compilations(), 1);  // orders and scrolling never read again
}

TEST(FrmStats1, SetupRedrawsOrCompilesAgainWhenTheOptionChanged) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats1 window(t.app);
    Compiled(window);

    t.windows.answer(Windows::FrmGraphSetup, [](AppState& app, int option) {
        SetSetting(app, Setting::Stats1Setup, "100000000000000640003276808421376");  // black background
        return GraphSetupResult{.optionAtOpening = option, .option = option, .DialogCancelled = false};
    });
    window.CmdSetup->click();
    EXPECT_EQ(window.compilations(), 1);
    EXPECT_EQ(window.Display->drawing().background, 0u);
    EXPECT_EQ(window.Display->drawing().labels.first().colour, 0xFFFFFFu);

    t.windows.answer(Windows::FrmGraphSetup, [](AppState& app, int option) {
        app.lottery.SavedExtraOption = 2;
        return GraphSetupResult{.optionAtOpening = option, .option = 2, .DialogCancelled = false};
    });
    window.CmdSetup->click();
    Compiled(window, 2);
    EXPECT_EQ(window.result().CountTable[49], 0);  // the bonus no longer counted
}

TEST(FrmStats1, PrintHandsTheListOverAsData) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats1 window(t.app);
    Compiled(window);
    window.OpRankAsc->click();
    StatsPrintRequest printed;
    t.windows.answer(Windows::FrmPrintStats, [&printed](AppState&, const StatsPrintRequest& request) {
        printed = request;
        return NoResult();
    });
    window.CmdPrint->click();
    EXPECT_EQ(printed.report, 1);
    EXPECT_EQ(printed.orderText, "Sorted by rank (asc)");
    EXPECT_EQ(printed.sortOption, 1);
    ASSERT_EQ(printed.labels.size(), 49);
    EXPECT_EQ(printed.labels.first(), "{ No. 46 }");  // never drawn, the least frequent
    EXPECT_EQ(printed.counts.last(), "0060");
}

// After a read error there is nothing to print: Print refuses with 10106 and opens no dialog.
TEST(FrmStats1, PrintRefusesAfterAReadError) {
    StatsTest t(60);
    t.app.range = {10, 69, QString()};
    FrmStats1 window(t.app);
    Compiled(window);
    QFile::remove(t.app.lottery.DatabasePath);
    window.CompileFrequencies();
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    window.CmdPrint->click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10025, 10106}));
    EXPECT_TRUE(t.windows.opened.isEmpty());
}

TEST(FrmStats1, EveryLotteryTypeAndAnEmptySample) {
    struct Case {
        QString parameters;
        int sequence;
        int bars;
        bool scroll;
    };
    const Case cases[] = {
        {"1208000000001101", 3, 31, true},  // Keno 20/80: 1..19 every draw of 30
        {"2062400000000001", 3, 24, false},  // Lotto 6/24, no bonus, numbers shift past 24
        {"2064901000000001", 2, 31, true},  // second draws of a one-draw lottery: nothing
        {"3053501014200001", 3, 31, true},  // Powerball 5/35
    };
    for (const Case& c : cases) {
        StatsTest t(30, c.parameters);
        t.app.settings.DrawSequence = c.sequence;
        t.app.range = {10, 39, QString()};
        FrmStats1 window(t.app);
        Compiled(window);
        EXPECT_EQ(BarsShown(window), c.bars) << c.parameters.toStdString();
        EXPECT_EQ(OverlappingLabels(*window.Display), QStringList()) << c.parameters.toStdString();
        EXPECT_EQ(window.HScroll1->isEnabled(), c.scroll) << c.parameters.toStdString();
        EXPECT_EQ(RepeatedScaleLabels(window), QStringList()) << c.parameters.toStdString();
        EXPECT_EQ(window.ScaleNum.at(0)->text(), "0");
        if (c.sequence == 2) {
            // Nothing counted: a scale of zeros shows its "0" once.
            EXPECT_TRUE(window.Display->drawing().boxes.isEmpty());
            EXPECT_EQ(window.ScaleNum.at(14)->text(), "");
        } else {
            EXPECT_FALSE(window.ScaleNum.at(14)->text().isEmpty()) << c.parameters.toStdString();
        }
    }
}
