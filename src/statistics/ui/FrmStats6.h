#pragma once

#include "statistics/sums.h"
#include "statistics/ui/row_stats_window.h"

class QLabel;

// The sum of the numbers of each draw of the sample: the draws of each of nine sum ranges, and a
// bar of each draw's sum (the highest possible sum fills three quarters of the chart).
class FrmStats6 : public RowStatsWindow {
    Q_OBJECT
public:
    FrmStats6(AppState& app, QWidget* parent = nullptr);
    const SumResult& result() const { return result_; }

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    void computeResult() override;
    void clearResult() override;
    QStringList listLines() const override;
    BarDrawing page(int first, const ChartSettings& settings, QList<qint32>& days) const override;
    int records() const override { return int(result_.Days.size()); }
    int reportNumber() const override { return 6; }
    void addResult(StatsPrintRequest& request) const override;

private:
    SumResult result_;
};
