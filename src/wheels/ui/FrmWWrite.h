#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "core/window_factory.h"

#include <QString>

class PictureButton;
class QComboBox;
class QLabel;

// The custom wheel writer: the user chooses the numbers per game k (Pick 3 to Pick 9), the numbers
// wheeled n (k to 99), the match requirement m (2 to k) and the guarantee g (2 to m), each list
// filled again from the one above it, and sees the name the wheel will take. Next writes the new
// wheel's header alone ("[*Custom*]", "Games=0") under the name, found again at that moment, after
// the disk-space test of 75 bytes (10119); the wheel is then the current wheel (its header read,
// the wheel pool forgotten) and the window closes with "written", after which its chain opens the
// game adder. With all 26 names of the values taken, 30700 and nothing is written; a failure (10025)
// leaves no file and puts the lists back as they were at load.
class FrmWWrite : public FixedWindow {
    Q_OBJECT
public:
    FrmWWrite(AppState& app, QWidget* parent = nullptr);

    // Written (DialogCancelled false) or not.
    WindowChoice windowResult() const { return choice_; }
    // The name LbName shows: the free name of the chosen values (empty when none is free).
    QString wheelName() const { return ScratchText; }

    void CboPick_Click();
    void CboNumbers_Click();
    void CboMatch_Click();
    void CboGuarantee_Click();
    void ImgNext_Click();
    void ImgCancel_Click();

    QComboBox* CboPick = nullptr;
    QComboBox* CboNumbers = nullptr;
    QComboBox* CboMatch = nullptr;
    QComboBox* CboGuarantee = nullptr;
    QLabel* LbName = nullptr;
    PictureButton* ImgNext = nullptr;
    PictureButton* ImgCancel = nullptr;
    QLabel* LbNext = nullptr;
    QLabel* LbCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    // Pick 6, 10 numbers, match 3, guarantee 3.
    void LoadState();
    void ShowName();
    // Writes the header and makes the wheel current; false, with the message shown, on failure.
    bool WriteWheel(const QString& path);

    AppState& app_;
    EventGuard events_;
    WindowChoice choice_;
    int k_ = 6;
    int n_ = 10;
    int m_ = 3;
    int g_ = 3;
    QString ScratchText;
};
