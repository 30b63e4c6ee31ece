#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "databases/database_windows.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The draw preview: shows the draw about to be written with its date and asks to confirm it.
// Its answer (PreviewConfirmed) reads false from the moment it opens; OK (the default button, so
// Enter confirms) makes it true and, with the box ticked, switches the setting UpdateWarning off for
// good. Cancel, and Escape with it, leaves it false and changes no setting. The window has no
// close box.
class FrmShowUpdate : public FixedWindow {
    Q_OBJECT
public:
    FrmShowUpdate(AppState& app, const DrawPreview& preview, QWidget* parent = nullptr);

    PreviewAnswer windowResult() const { return answer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetPreviewCaptions();
    void ShowPreviewNumbers();
    void CmdUpdate_Click();

    AppState& app_;
    DrawPreview preview_;
    PreviewAnswer answer_;
    QGroupBox* frames_[2];
    QLabel* captions_[4];  // LbReg1, LbExtra1, LbReg2, LbExtra2
    QLabel* values_[4];    // LbReg1a, LbExtra1a, LbReg2a, LbExtra2a
    QLabel* label1_;
    QLabel* label2_;
    QLabel* lbDate_;
    QCheckBox* check1_;
    QPushButton* cmdUpdate_;
    QPushButton* cmdCancel_;
};
