#pragma once

#include "core/ui/wait_window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTimer;
struct AppState;

// The progress bar of the start-up check: a white box filled from the left in dark red.
class FloodGauge : public QWidget {
public:
    explicit FloodGauge(QWidget* parent = nullptr);

    // Fills value of maximum; a value above maximum draws nothing.
    void drawProgressBar(int maximum, int value);
    int maximum() const { return maximum_; }
    int value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 1;
    int value_ = 0;
};

// The small window that runs the start-up file check without any input from the user. Shown
// modally by the main window's load: 350 ms after it appears it runs the check, 500 ms later it
// opens the preferences and the download window on the first run, or the tip of the day when tips
// are on, closes itself and maximises the main window when that setting is on.
class FrmCheck : public WaitWindow {
    Q_OBJECT
public:
    FrmCheck(AppState& app, QWidget* mainWindow);

    QCheckBox* Check(int index) const;  // 1 to 3
    QLabel* Label1 = nullptr;
    QLabel* LbDisplay = nullptr;
    FloodGauge* FloodBar = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;


protected:
    void showEvent(QShowEvent* event) override;

private:
    void timer2Timer();
    void timer1Timer();
    void drawProgressBar(int maximum, int value);
    void letEventsRun();

    AppState& app_;
    QPointer<QWidget> mainWindow_;
    QCheckBox* checks_[3] = {};
    QElapsedTimer sinceEvents_;
    bool started_ = false;
};
