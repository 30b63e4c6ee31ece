#pragma once

#include "statistics/odd_even.h"
#include "statistics/ui/row_stats_window.h"

// The odd and even numbers of each draw of the sample: how often each split occurred, and a bar of
// the odd count of each draw (all odd fills half the chart).
class FrmStats4 : public RowStatsWindow {
    Q_OBJECT
public:
    FrmStats4(AppState& app, QWidget* parent = nullptr);
    const OddEvenResult& result() const { return result_; }

protected:
    void computeResult() override;
    void clearResult() override;
    QStringList listLines() const override;
    BarDrawing page(int first, const ChartSettings& settings, QList<qint32>& days) const override;
    int records() const override { return int(result_.Days.size()); }
    int reportNumber() const override { return 4; }
    QString reportValue() const override { return QString::number(result_.NumbersPerDraw); }
    void addResult(StatsPrintRequest& request) const override;

private:
    OddEvenResult result_;
};
