// The sample pane of the analysis windows, in a bare host: what a window built on it relies on
// beyond what the statistics sample dialog's own tests prove.
#include "statistics/ui/sample_pane.h"

#include "core/ui/link_button.h"
#include "databases/database_windows.h"
#include "statistics/ui/statistics_ui_fixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A pane in a plain window, its guard armed as a window arms it once loaded.
struct PaneHost {
    explicit PaneHost(AppState& app) : pane(new SamplePane(app, events, 3204, &window)) {
        pane->FillScenarioList();
        pane->reset();
        events.arm();
    }
    QWidget window;
    EventGuard events;
    SamplePane* pane;
};

QList<StatsSample> Said(const QSignalSpy& spy) {
    QList<StatsSample> samples;
    for (const QList<QVariant>& call : spy)
        samples << call.at(0).value<StatsSample>();
    return samples;
}

}  // namespace

TEST(SamplePane, EveryWayOfChoosingTheSampleShowsItKeepsTheRangeAndSaysSo) {
    StatsTest t(100);  // LastRecord 109
    writeBytes(t.cs(), "3 00020 00300 Too far\r\n"  // not listed, but counted
                       "6 00010 00029 Last twenty\r\n"
                       "3 00060 00109 The last fifty\r\n"
                       "4 00100 00105 From the hundredth\r\n");
    PaneHost host(t.app);
    const QSignalSpy said(host.pane, &SamplePane::sampleChanged);

    struct Case {
        int row;
        int line;
        StatsSample sample;
        QString total;
    };
    for (const Case& c : {Case{0, 2, {90, 109}, "20"},
                          Case{1, 3, {60, 109}, "50  {default value}"},  // a scenario that is the default
                          Case{2, 4, {100, 109}, "10"}}) {
        host.pane->LstSetup_Click(host.pane->LstSetup->item(c.row));
        EXPECT_EQ(host.pane->sample(), c.sample) << c.row;
        EXPECT_EQ(host.pane->scenarioLine(), c.line);
        EXPECT_EQ(host.pane->LbTotal->text(), c.total);
        EXPECT_EQ(t.app.range.RangeFirstRecord, c.sample.RangeFirstRecord);
        EXPECT_EQ(t.app.range.RangeLastRecord, c.sample.RangeLastRecord);
    }

    // Setup: the dialog saves a scenario and chooses a range; the list shows the new line, none chosen.
    t.windows.answer(Windows::FrmDateSetup, [&t](AppState&, DateSetupMode) {
        writeBytes(t.cs(), readBytes(t.cs()) + "3 00030 00039 Ten more\r\n");
        return RecordRange{30, 39};
    });
    host.pane->setupSample();
    EXPECT_EQ(host.pane->sample(), (StatsSample{30, 39}));
    EXPECT_EQ(host.pane->scenarioLine(), 0);
    ASSERT_EQ(host.pane->LstSetup->count(), 4);
    EXPECT_EQ(host.pane->LstSetup->item(3)->text(), "Ten more");
    EXPECT_TRUE(host.pane->LstSetup->selectedItems().isEmpty());

    host.pane->reset();
    EXPECT_EQ(host.pane->sample(), (StatsSample{60, 109}));
    EXPECT_EQ(Said(said), (QList<StatsSample>{{90, 109}, {60, 109}, {100, 109}, {30, 39}, {60, 109}}));
    EXPECT_TRUE(t.messages.numbers().isEmpty());
}

TEST(SamplePane, AScenarioThatCannotBeReadLeavesTheSampleAsItWas) {
    StatsTest t(60);
    writeBytes(t.cs(), "3 00010 00029 First twenty\r\n");
    PaneHost host(t.app);
    const QSignalSpy said(host.pane, &SamplePane::sampleChanged);
    writeBytes(t.cs(), "3 00010 00029 Renamed since\r\n");  // changed after the list was filled

    host.pane->LstSetup_Click(host.pane->LstSetup->item(0));
    EXPECT_EQ(t.messages.numbers(), QList<int>{10105});
    EXPECT_EQ(host.pane->sample(), (StatsSample{20, 69}));
    EXPECT_EQ(host.pane->LbTotal->text(), "50  {default value}");
    EXPECT_EQ(host.pane->scenarioLine(), 0);
    EXPECT_EQ(said.count(), 0);
}

TEST(SamplePane, EnterChoosesAScenarioOnlyWhileTheWindowTakesInput) {
    StatsTest t(60);
    writeBytes(t.cs(), "3 00010 00029 First twenty\r\n3 00030 00049 Next twenty\r\n");
    PaneHost host(t.app);
    host.window.show();
    QListWidget* list = host.pane->LstSetup;
    list->setCurrentRow(1);

    host.events.disarm();  // the window is filling its controls
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(host.pane->sample(), (StatsSample{20, 69}));

    host.events.arm();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(host.pane->sample(), (StatsSample{30, 49}));
}

TEST(SamplePane, WhileBusyTheListAndTheAnalyseLineTakeNoInput) {
    StatsTest t(20, QStringLiteral("2064901000000002"));
    writeBytes(t.cs(), "3 00010 00029 All twenty\r\n");
    PaneHost host(t.app);
    SamplePane& pane = *host.pane;
    EXPECT_TRUE(pane.LbSequence->isVisibleTo(&host.window));
    EXPECT_EQ(pane.Label8->text(), "Analyse  :");

    // The window gives the line its text and its hint, which the mouse brings to the status box.
    pane.setSequence(QStringLiteral("1st"), QStringLiteral("Double-click to toggle"));
    const QSignalSpy hovered(&pane, &SamplePane::hovered);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(pane.LbSequence, &enter);
    EXPECT_EQ(t.statusBar.tips(), "Double-click to toggle");
    EXPECT_EQ(pane.LbSequence->accessibleDescription(), "Double-click to toggle");
    EXPECT_EQ(hovered.count(), 1);

    pane.setBusy(true);
    EXPECT_FALSE(pane.LstSetup->isEnabled());
    EXPECT_FALSE(pane.LbSequence->isEnabled());
    pane.setBusy(false);
    EXPECT_TRUE(pane.LstSetup->isEnabled());
    EXPECT_TRUE(pane.LbSequence->isEnabled());

    writeBytes(t.cs(), "");  // no scenario left: the list stays idle after the Process too
    pane.FillScenarioList();
    pane.setBusy(true);
    pane.setBusy(false);
    EXPECT_FALSE(pane.LstSetup->isEnabled());
}
