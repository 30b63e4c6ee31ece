#pragma once

#include "core/ui/fixed_window.h"

struct AppState;
class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day: shows tip 24400 + TipOrder and moves the turn on; Next shows the following
// tip; Close with the box unchecked switches the tips off ("ShowTips"). However it closes, the
// window stores the turn ("DisplayTipsOrder"). It leaves the window that opened it alone.
class FrmTip : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmTip(AppState& app, QWidget* parent = nullptr);

    // The number of the tip on show.
    int shownTip() const { return shownTip_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CmdNext_Click();
    void CmdClose_Click();
    void advance();
    void showTip();

    AppState& app_;
    QLabel* lbTips_;
    QCheckBox* check1_;
    QPushButton* cmdNext_;
    QPushButton* cmdClose_;
    int shownTip_ = 0;
};
