#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "statistics/statistics_sample.h"

#include <QWidget>

class LinkButton;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The sample pane of the analysis windows (the statistics sample dialog, the bet and wheel
// drawing-analysis samples): a heading, the dates of the sample's first and last records and its
// number of draws, the "Analyse  :" line of a two-draw lottery, and the list of the saved analysis
// scenarios (Scenario.cs) that lie within the loaded database. It runs on statistics_sample
// (DefaultSample, AllDrawsSample, SampleTotalText) and databases/draw_range ("Stats" mode); its
// window keeps the picture buttons and calls reset() and setupSample() from its Reset and Setup.
//
//   pane_ = new SamplePane(app_, events_, 3204, this);  // the window's guard, the heading's text
//   PlaceTwips(pane_, 240, 150, SamplePane::WidthTwips, SamplePane::HeightTwips);
//   pane_->FillScenarioList(); pane_->reset(); events_.arm();
//   connect(pane_, &SamplePane::sampleChanged, ...);   // a scenario, Reset or Setup changed it
//   pane_->setSequence(text, hint);                      // the window gives the "Analyse" line
//   connect(pane_->LbSequence, &LinkButton::clicked, ...);  // its text, its hint and its meaning
//   pane_->setBusy(true);                                // while a Process runs
//
// Its controls keep the dialogs' names (Label7 the heading, Label2/LbStart, Label3/LbEnd,
// Label6/LbTotal, Label8/LbSequence, Label1/LstSetup), which the window leaves to it. Every
// sample shown is also written into app.range (RangeFirstRecord, RangeLastRecord). A
// scenario is chosen by a click or by Enter, and only while the window's guard is armed. The
// mouse over the list or the "Analyse" line writes its hint into the status box and emits
// hovered(), so that the window takes the hover border off its buttons.
class SamplePane : public QWidget {
    Q_OBJECT
public:
    // The least size of the pane.
    static constexpr int WidthTwips = 4360;
    static constexpr int HeightTwips = 3220;

    // heading: the number of the text above the dates.
    SamplePane(AppState& app, EventGuard& events, int heading, QWidget* parent = nullptr);

    // `LoadAnalysisScenarios`: the saved scenarios within the database, none chosen; the list is
    // enabled only when it holds any (and no Process runs).
    void FillScenarioList();
    // The default sample (the last 50 draws, or every draw), shown, no scenario chosen.
    void reset();
    // Setup: the date setup window in "Stats" mode, then the scenarios listed again; closed
    // without a choice, the sample is every draw.
    void setupSample();
    // A click on a scenario: its range becomes the sample; a line that cannot be read gets
    // message 10105 and leaves the sample as it was.
    void LstSetup_Click(QListWidgetItem* item);

    const StatsSample& sample() const { return sample_; }
    // Whether an analysis takes the sample: ten draws at least, of a database holding draws.
    bool sampleAccepted() const;
    // The line of Scenario.cs of the scenario last applied, 0 = none.
    int scenarioLine() const { return SelectedScenarioLine; }

    // The "Analyse  :" line, shown only for a lottery of two draws a day: its text and its hint.
    void setSequence(const QString& text, const QString& hint);
    // While a Process runs, the scenario list and the "Analyse" line take no input.
    void setBusy(bool busy);

    QLabel* LbStart = nullptr;
    QLabel* LbEnd = nullptr;
    QLabel* LbTotal = nullptr;
    QLabel* Label8 = nullptr;
    LinkButton* LbSequence = nullptr;
    QListWidget* LstSetup = nullptr;

signals:
    // The sample shown changed (a scenario applied, Reset, Setup).
    void sampleChanged(const StatsSample& sample);
    // The mouse came onto the scenario list or the "Analyse" line.
    void hovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSample(const StatsSample& sample);
    void ShowSampleRange();
    void clearChoice();
    void showTips(const QString& tips);
    QString longDateOf(int record) const;

    AppState& app_;
    EventGuard& events_;
    StatsSample sample_;
    int SelectedScenarioLine = 0;
    QString sequenceHint_;
    bool busy_ = false;
};
