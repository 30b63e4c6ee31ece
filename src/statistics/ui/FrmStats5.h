#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/number_size.h"

#include <QList>

class BarChartView;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The drawn numbers of the sample by blocks of the number range: the total of each block, and for
// the block chosen in the list a bar of each record's count, ten records a page. The sample is read
// again only when the block size or the extra-numbers option changes. The extra-numbers option is
// the window's own, as FrmStats1's is.
class FrmStats5 : public FixedWindow {
    Q_OBJECT
public:
    FrmStats5(AppState& app, QWidget* parent = nullptr);

    void ComputeSizes();
    // Shows the chart of the block on a line of the list (0-based); a click of the user waits a
    // moment first, so that the panel over the chart is seen.
    void LstSummary_Click(int row, bool byUser);
    void DrawSizeChart();
    void CmdPrint_Click();
    void CmdSetup_Click();
    const SizeResult& result() const { return result_; }
    int computations() const { return computations_; }
    // The extra-numbers option in force (1 counted, 2 not counted, 3 Keno).
    int extraOption() const { return extraOption_; }

    BarChartView* Display = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QListWidget* LstSummary = nullptr;
    QList<QRadioButton*> OpSection;  // OpSection(1..6) at [0..5]
    QPushButton* CmdSetup = nullptr;
    QPushButton* CmdPrint = nullptr;
    QLabel* LbStatus = nullptr;
    QTimer* Timer1 = nullptr;
    QList<QLabel*> ScDate;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int section() const;
    void showDates(const QList<qint32>& days);
    // The dates of the sample's first ten records, read once as the window opens.
    void ShowFirstDates();
    void showPanels(bool shown);

    AppState& app_;
    EventGuard events_;
    int extraOption_ = 0;
    ChartSettings settings_;
    SizeResult result_;
    QList<qint32> firstDates_;
    QFrame* HideLst1 = nullptr;
    QFrame* HideLst2 = nullptr;
    bool selectingFirst_ = false;
    int chosen_ = 0;
    int computations_ = 0;
};
