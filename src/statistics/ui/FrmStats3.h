#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/skipping_habit.h"

#include <QList>

class BarChartView;
class PictureButtonRow;
class QAbstractButton;
class QFrame;
class QLabel;
class QListWidget;
class QScrollBar;

// The skipping habit of one number chosen on the board: Process reads the sample once and lists how
// often the number skipped each count of draw records between two appearances, with the longest
// skip, and charts the same counts, one bar per skip length. Scrolling, Setup and Reset work on that
// result and never read the database again; Print hands it to the statistics printout as report 3.
// The extra-numbers option is the window's own, as FrmStats1's is; a new one counts from the next
// Process.
class FrmStats3 : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmStats3(AppState& app, QWidget* parent = nullptr);

    // The commands of the picture buttons.
    enum Command { Reset = 0, Setup = 1, Print = 2, Process = 3 };
    void Img_Click(int command);
    // A click on the board cell of number n (1..99).
    void N_Click(int n);

    int chosenNumber() const { return ChosenNumber; }
    const SkipResult& result() const { return result_; }
    // How often the sample was read.
    int compilations() const { return compilations_; }
    // The extra-numbers option in force (1 counted, 2 not counted, 3 Keno).
    int extraOption() const { return extraOption_; }
    PictureButtonRow* commands() const { return commands_; }

    QList<QAbstractButton*> N;  // N(1)..N(99) at [0..98]
    BarChartView* Display = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QListWidget* LstSkip = nullptr;
    QLabel* LbMax = nullptr;
    QLabel* LbStatus = nullptr;
    QList<QLabel*> ScaleNum;  // ScaleNum(0)..ScaleNum(9)

public slots:
    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ReadSkipChartSettings();
    void ClearSkipTable();
    void CompileSkips();
    void DrawSkipChart();
    void printSkips();
    void markCell(int n, bool chosen);

    AppState& app_;
    EventGuard events_;
    int extraOption_ = 0;
    PictureButtonRow* commands_ = nullptr;
    QFrame* HideLst1 = nullptr;
    QFrame* HideLst2 = nullptr;
    ChartSettings settings_;
    SkipResult result_;
    int ChosenNumber = 0;
    int compilations_ = 0;
};
