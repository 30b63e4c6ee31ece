#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "core/window_factory.h"

#include <QString>

class PictureButtonRow;
class QLabel;
class QRadioButton;
class SamplePane;

// The drawing-analysis sample of the bet picks, the first window of "numbers from drawing
// analysis": the sample pane (default sample, saved scenarios, Setup through the date setup
// window in "Stats" mode), the draw of the day analysed (LbSequence toggles the window's own
// DrawOfDay, never the setting), whether a Lotto lottery's bonus numbers take part
// (OptionOrCount), and Process. Process runs the analysis (picks/pick_analysis) with the three
// pass percentages shown on its time budget; Stop, Escape and the close box ask 10094 at the
// next report (Yes: back to idle, and the close box then closes). Fewer than ten draws get
// 10038; no draw used, 10143 (the window stays open); a cancelled Keno question brings it back to
// idle; a failure 10025, and the window closes cancelled. A finished Process leaves its analysis
// in app.picks and closes the window done (windowResult: DialogCancelled clear).
class FrmBSampling : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmBSampling(AppState& app, QWidget* parent = nullptr);

    WindowChoice windowResult() const { return {DialogCancelled}; }

    // The commands: 0 Help, 1 Reset, 2 Setup, 3 Process (Stop while processing).
    void Img_Click(int command);
    // A click (or double-click) on LbSequence: the other draw of the day.
    void LbSequence_Click();

    int drawOfDay() const { return DrawOfDay; }
    int optionOrCount() const { return OptionOrCount; }
    bool processing() const { return Processing; }

    SamplePane* pane() const { return pane_; }
    PictureButtonRow* commands() const { return commands_; }
    QLabel* Label4 = nullptr;
    QLabel* LbDisplay = nullptr;
    QRadioButton* OpYes = nullptr;
    QRadioButton* OpNo = nullptr;
    QLabel* LbStatus[3] = {};
    QLabel* LbStatusCaption[3] = {};

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetAnalysisOptions();
    void showSequence();
    void process();
    void PrepareDrawingAnalysis();
    void ResetAnalysisWindow();
    void showProgress(int pass, int percent);
    bool stopAsked();
    void stop();

    AppState& app_;
    EventGuard events_;
    SamplePane* pane_ = nullptr;
    PictureButtonRow* commands_ = nullptr;
    int DrawOfDay = 1;
    int OptionOrCount = 0;
    bool Processing = false;
    bool StopRequested = false;
    bool closeAfterStop_ = false;  // the close box asked to stop: the window closes on Yes
    bool DialogCancelled = true;
};
