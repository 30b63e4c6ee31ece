#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "core/ui/info_pane.h"
#include "statistics/statistics_sample.h"

class LinkButton;
class PictureButtonRow;
class QLabel;
class QListWidget;
class QListWidgetItem;
class SamplePane;

// The sample dialog of the Statistics commands: the draw records an analysis reads. Its sample pane
// (statistics/ui/sample_pane) shows the default sample (the last 50 records, or every draw) and
// lists the saved analysis scenarios of the loaded database; the window hands the sample back in
// RangeFirstRecord and RangeLastRecord and in its result, with DialogCancelled clear only after
// Load. Its "Analyse" line opens the preferences. Closed in any way, it erases the check results
// and empties the current bet pool.
class FrmSelStats : public FixedWindow {
    Q_OBJECT
public:
    FrmSelStats(AppState& app, QWidget* parent = nullptr);

    // The sample shown, and what the window hands back.
    const StatsSample& sample() const;
    SampleChoice windowResult() const { return {sample(), DialogCancelled}; }

    // The commands: 0 Help, 1 Reset, 2 Setup, 3 Load.
    void Img_Click(int command);
    // A click on a scenario of LstSetup.
    void LstSetup_Click(QListWidgetItem* item);
    // A click on LbSequence: the preferences, then the draw sequence shown again.
    void LbSequence_Click();

    QLabel* LbStart = nullptr;
    QLabel* LbEnd = nullptr;
    QLabel* LbTotal = nullptr;
    QLabel* Label8 = nullptr;
    LinkButton* LbSequence = nullptr;
    QListWidget* LstSetup = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    PictureButtonRow* commands() const { return commands_; }

    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void captionWindow();
    void setDefaultSample();
    void showDrawSequence();
    void paintInformation();
    void setup();
    void load();

    AppState& app_;
    EventGuard events_;
    SamplePane* pane_ = nullptr;
    PictureButtonRow* commands_ = nullptr;
    bool DialogCancelled = true;  // until Load
    bool closed_ = false;
};
