#pragma once

#include "core/startup.h"

#include <QTimer>
#include <QWidget>
#include <functional>

struct AppState;
class QLabel;

// The splash window of the start: its load runs the start-up sequence; shown, it keeps the
// hourglass and, once its timer has run (2000 ms), closes and hands over to the main window.
class FrmStartUp : public QWidget {
    Q_OBJECT
public:
    explicit FrmStartUp(AppState& app, QWidget* parent = nullptr);

    // The load: the start-up sequence, whose steps 5 and 6 fill and centre this window.
    StartupResult Form_Load();
    // Step 5: the pictures, text 10 and text 11 followed by the system owner.
    void ShowSplash();

    // Called when the timer has closed the splash: opens the main window.
    std::function<void()> onFinished;

    QTimer* timer1() { return &timer1_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The splash has no close box: only its timer closes it, so that the main window always
    // follows (a splash closed early would leave the program running with no window).
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1_Timer();

    AppState& app_;
    QTimer timer1_;
    bool timerDone_ = false;
    QLabel* image1_;
    QLabel* image2_;
    QLabel* label1_;
    QLabel* label2_;
};

// Runs the start: the splash window with the start-up sequence. When the sequence ends the
// program (another copy runs, a missing installation, an error), the window is gone and false
// is returned: the caller ends the program. Otherwise the splash shows and, after its time,
// closes and calls `openMainWindow`. Used by main() at start and by the settings reset to
// restart in the same process.
bool StartProgram(AppState& app, std::function<void()> openMainWindow);
