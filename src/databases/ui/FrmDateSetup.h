#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "databases/draw_range.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;

// The draw-range dialog: six range options over the dates of the loaded database's draws, the
// range handed back in DrawRange (RangeFirstRecord 0 unless Proceed accepted one), and the saved
// scenarios of the mode's file, which it adds and deletes. The dates are read once the window has
// painted; Proceed and Add stay disabled until then.
class FrmDateSetup : public FixedWindow {
    Q_OBJECT
public:
    FrmDateSetup(AppState& app, DateSetupMode mode, QWidget* parent = nullptr);

    RecordRange windowResult() const { return {app_.range.RangeFirstRecord, app_.range.RangeLastRecord}; }
    // Whether the draw dates are in the lists.
    bool filled() const { return filled_; }
    // Reads the draw dates and the saved scenarios (the timer runs it once the window has painted).
    void fillNow();

public slots:
    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetDateSetupCaptions();
    void FillDrawDates();
    void ListSavedScenarios();
    void writeOptionTexts(bool startChanged);
    void Op_Click(int option);
    void CboStart_Click();
    void CboStop_Click();
    void TxtReference_Change();
    std::optional<RecordRange> ComputeDrawRange() const;
    void CmdProceed_Click();
    void CmdAdd_Click();
    void CmdDelete_Click();
    void colourLabels();

    AppState& app_;
    DateSetupMode mode_;
    int chosenOption_ = 0;
    EventGuard events_;
    bool filled_ = false;
    bool timerDone_ = false;
    bool closed_ = false;
    int drawCount_ = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* LbStart;
    QLabel* LbStop;
    QRadioButton* Op[7] = {};
    QComboBox* CboStart;
    QComboBox* CboStop;
    QComboBox* CboScenario;
    QLineEdit* TxtReference;
    QPushButton* CmdAdd;
    QPushButton* CmdProceed;
    QPushButton* CmdDelete;
    QStringListModel* dates_;
};
