#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "core/window_factory.h"

class QComboBox;
class QLabel;
class QPushButton;

// The pick plan of the last drawing analysis (app.picks), the second window of "numbers from
// drawing analysis" (and shown again by the pick board's Analysis): what one set should hold,
// its odd and even numbers, its sum range (not for Keno), its rows by section (CboSection), the
// numbers from the hot, cold and due lists, and for a Powerball lottery the Powerball's parity
// and section. LbDue shows the COLD count and LbCold the DUE count, as the plan has always named
// them. OK goes on (windowResult: DialogCancelled clear); Cancel or the close box ends the chain.
// It changes nothing in app.picks.
class FrmBDisplay : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmBDisplay(AppState& app, QWidget* parent = nullptr);

    WindowChoice windowResult() const { return {DialogCancelled}; }

    void CmdClose_Click();
    void CmdCancel_Click();

    QLabel* Label5 = nullptr;
    QLabel* LbOdd = nullptr;
    QLabel* LbSum = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* CboSection = nullptr;
    QLabel* LbHot = nullptr;
    QLabel* LbDue = nullptr;
    QLabel* LbCold = nullptr;
    QLabel* LbPbOdd = nullptr;
    QLabel* LbPbSection = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetPlanCaptions();

    AppState& app_;
    EventGuard events_;
    bool DialogCancelled = true;
};
