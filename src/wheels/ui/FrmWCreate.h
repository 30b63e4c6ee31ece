#pragma once

#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "wheels/full_wheel.h"

#include <QString>
#include <QWidget>

struct AppState;
class QComboBox;
class QLabel;
class QPushButton;

// The preview of a full wheel (`Display`): on white, the number of each game ("00000") and its
// line, the first ten games, then under a rule the design's count and its last game. A screen
// reader hears the same lines as the pane's description.
class FullWheelPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit FullWheelPreviewView(QWidget* parent = nullptr);
    void setPreview(const FullWheelPreview& preview);
    const FullWheelPreview& preview() const { return preview_; }
    // The lines as heard: "00001  01 02 03 04 05 06", a line each, the last game after the rule.
    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Pixels: where the game lines start, clear of the counts up to widestCount.
    int lineX(qint64 widestCount) const;

    FullWheelPreview preview_;
};

// The full-wheel generator: the numbers per game (Pick 3 to Pick 9) and the numbers wheeled
// (k to 40) make a design whose games, file size, free name and preview show at once; more than
// 10,000 games show red with the warning picture and Start refuses them (10122). Start writes
// the wheel into the Wheel folder through WriteFullWheel (wheels/full_wheel): the free name found
// again (30700 when all 26 are taken), the free space tested (10119), the progress shown and the
// window's events let through on the writing's time budget. Stop, Escape or the close box put
// 10094 to the user before the next game (after the last one too): Yes leaves no file and
// restores the defaults (the close box then closes the window), No goes on; a finished wheel is
// announced (10067) and any failure reported (10025), with no file left and the defaults back.
// The design is the window's own: the current wheel is not touched.
class FrmWCreate : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmWCreate(AppState& app, QWidget* parent = nullptr);

    const FullWheelDesign& design() const { return design_; }
    bool writing() const { return writing_; }

    void CboPick_Click();
    void CboNumbers_Click();
    void CmdStart_Click();
    void CmdStop_Click();

    QComboBox* CboPick;
    QComboBox* CboNumbers;
    QPushButton* CmdStart;
    QPushButton* CmdStop;
    QLabel* LbType;
    QLabel* LbPick;
    QLabel* LbName;
    QLabel* LbGames;
    QLabel* LbGuarantee;
    QLabel* LbMatch;
    QLabel* LbNumbers;
    QLabel* LbSize;
    QLabel* LbStatus;
    QLabel* Image1;
    FullWheelPreviewView* Display;

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setDefaults();
    void fillNumbers(int numbersPerGame, int chosen);
    void recompute();
    void showWriting(bool writing);
    void showProgress(qint64 written, qint64 games);
    bool stopAsked();

    AppState& app_;
    EventGuard events_;
    FullWheelDesign design_;
    bool writing_ = false;
    bool stopFlag_ = false;
    bool closeAfterWriting_ = false;  // the close box asked to stop: the window closes on Yes
};
