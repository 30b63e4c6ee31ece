#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/settings.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/bar_chart.h"
#include "statistics/statistics_windows.h"

#include <QList>
#include <QStringList>

class BarChartView;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;

// The chart of lying bars of a per-draw window, `Display`, at (left, top) in twips, with its
// vertical scroll bar `VScroll1` at its right (pages from 1, one at a time).
void MakeRowChart(QWidget* window, int left, int top, BarChartView*& display, QScrollBar*& scroll);

// The statistics windows that show a value per draw (odd and even, sums): a chart of lying bars,
// ten rows a page with the date of each row at its left and a vertical scroll bar, and the list of
// the distribution. The sample is read once, 250 ms after the window opens, and again only when
// the extra-numbers option changes in the chart settings; scrolling only redraws from the result.
// The extra-numbers option is the window's own, as FrmStats1's is.
// FrmStats4 (odd and even) and FrmStats6 (sums) derive from it: `Display` with `VScroll1`, the row
// dates `ScDate_1` to `ScDate_10`, the list `LstSummary`, and Print handing FrmPrintStats the
// window's report (4 or 6). FrmStats5 (number size, report 5) is laid out on its own but makes its
// chart and scroll bar with MakeRowChart too. The page rule of the rows is statistics/draw_rows.
class RowStatsWindow : public FixedWindow {
    Q_OBJECT
public:
    // Reads the sample, fills the list and draws the first page; after a failed read (message
    // 10096) the list stays empty.
    void Compute();
    // Draws the page from the scroll position.
    void DrawPage();
    void CmdSetup_Click();
    // Hands the result to the print dialog; with an empty list (a failed read) message 10106.
    void CmdPrint_Click();
    int computations() const { return computations_; }
    // The extra-numbers option in force (1 counted, 2 not counted, 3 Keno).
    int extraOption() const { return extraOption_; }

    BarChartView* Display = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QListWidget* LstSummary = nullptr;
    QPushButton* CmdSetup = nullptr;
    QPushButton* CmdPrint = nullptr;
    QTimer* Timer1 = nullptr;
    QList<QLabel*> ScDate;  // ScDate(1..10) at [0..9]

protected:
    RowStatsWindow(AppState& app, const char* name, Setting chart, int captionText, QWidget* parent);
    // Sets up the captions once the subclass exists; starts the first computation.
    void start();
    // Reads the sample into the subclass's result (throws the draw reader's RuntimeError).
    virtual void computeResult() = 0;
    // Empties the result after a failed read.
    virtual void clearResult() = 0;
    virtual QStringList listLines() const = 0;
    virtual BarDrawing page(int first, const ChartSettings& settings, QList<qint32>& days) const = 0;
    virtual int records() const = 0;
    virtual int reportNumber() const = 0;
    virtual QString reportValue() const { return {}; }
    // Puts the window's result into the print request.
    virtual void addResult(StatsPrintRequest& request) const = 0;
    void mouseMoveEvent(QMouseEvent* event) override;

    AppState& app_;

private:
    void readChartSettings();

    Setting chart_;
    EventGuard events_;
    int extraOption_ = 0;
    QFrame* HideLst1 = nullptr;
    QFrame* HideLst2 = nullptr;
    ChartSettings settings_;
    int computations_ = 0;
};
