#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/single_frequency.h"

#include <QList>

class BarChartView;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The frequency of single numbers in the sample of the sample dialog: a chart of at most 31 bars,
// scrollable over the whole number range, and the list of the numbers with their counts in one of
// three orders. The ten most and ten least frequent numbers have bar colours of their own. The
// counts are read once, 250 ms after the window opens, and again only when the extra-numbers
// option changes in the chart settings; scrolling, an order or new colours only redraw. The
// extra-numbers option is the window's own: the one chosen for the loaded lottery's analyses (or
// the lottery's default) as it opens, then the one the chart settings give back.
class FrmStats1 : public FixedWindow {
    Q_OBJECT
public:
    FrmStats1(AppState& app, QWidget* parent = nullptr);

    // Reads the sample and ranks the counts, then draws the chart and fills the list.
    void CompileFrequencies();
    // Draws the chart from the scroll position; rebuilding the list also sets the scroll bar back.
    void DrawFrequencyChart(bool rebuildList);
    void CmdSetup_Click();
    void CmdPrint_Click();

    const FrequencyResult& result() const { return result_; }
    FrequencyOrder order() const;
    // The extra-numbers option in force (1 counted, 2 not counted, 3 Keno).
    int extraOption() const { return extraOption_; }
    // How often the sample was read (a redraw never reads it).
    int compilations() const { return compilations_; }

    BarChartView* Display = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QListWidget* LstNumbers = nullptr;
    QRadioButton* OpNumbers = nullptr;
    QRadioButton* OpRankAsc = nullptr;
    QRadioButton* OpRankDes = nullptr;
    QPushButton* CmdSetup = nullptr;
    QPushButton* CmdPrint = nullptr;
    QTimer* Timer1 = nullptr;
    QList<QLabel*> ScaleNum;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void readFrequencyChartSettings();
    void describeChart();

    AppState& app_;
    EventGuard events_;
    int extraOption_ = 0;
    QFrame* HideLst1 = nullptr;
    QFrame* HideLst2 = nullptr;
    ChartSettings settings_;
    FrequencyResult result_;
    int compilations_ = 0;
    bool readFailed_ = false;  // the last compilation could not read the sample: nothing to print
};
