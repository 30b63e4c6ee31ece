/*
 * Supplies the odd and even split to the shared row statistics window through its overrides. The
 * list, the chart pages and the print request are all built from result_, which computeResult
 * fills.
 */
#include "statistics/ui/FrmStats4.h"

#include "core/ui/list_tab_stops.h"

#include <QListWidget>

FrmStats4::FrmStats4(AppState& app, QWidget* parent) : RowStatsWindow(app, "FrmStats4", Setting::Stats3Setup, 3551, parent) {
    SetListTabStops(LstSummary, {40, 78});
    // Called here rather than by the base constructor, where virtual calls would not reach these
    // overrides.
    start();
}

void FrmStats4::computeResult() {
    result_ = ComputeOddEven(SampleReadingOf(app_, extraOption()), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord});
}

void FrmStats4::clearResult() { result_ = OddEvenResult{}; }

QStringList FrmStats4::listLines() const { return OddEvenListLines(app_, result_); }

void FrmStats4::addResult(StatsPrintRequest& request) const {
    request.oddEven = std::make_shared<const OddEvenResult>(result_);
}

BarDrawing FrmStats4::page(int first, const ChartSettings& settings, QList<qint32>& days) const {
    return OddEvenChartDrawing(app_, result_, first, settings, &days);
}
