/*
 * Supplies the sums side of RowStatsWindow: computeResult() reads the sample given by app_.range
 * into result_, and the list, the chart pages and the print request are all made from that one
 * result. The base calls these methods from Compute(), DrawPage() and CmdPrint_Click(). Scrolling
 * therefore costs a new drawing but no new read.
 */
#include "statistics/ui/FrmStats6.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "statistics/ui/bar_chart_painter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FrmStats6::FrmStats6(AppState& app, QWidget* parent) : RowStatsWindow(app, "FrmStats6", Setting::Stats5Setup, 3651, parent) {
    Label3 = TwipsLabel(this, QStringLiteral("Label3"), 1260, 90, 3525, 255, {.text = LoadText(app_, 3654)});
    Label4 = TwipsLabel(this, QStringLiteral("Label4"), 5400, 90, 4080, 255, {.text = LoadText(app_, 3655)});
    Display->setAccessibleName(Label3->text());
    LstSummary->setAccessibleName(Label4->text());
    // The list keeps no selection: a click moves on to Print.
    connect(LstSummary, &QListWidget::itemClicked, this, [this] {
        LstSummary->clearSelection();
        LstSummary->setCurrentRow(-1);
        CmdPrint->setFocus();
    });
    // Called here and not in the base constructor, because the timer it starts leads to Compute(),
    // which needs this class's overrides.
    start();
}

void FrmStats6::computeResult() {
    result_ = ComputeSums(SampleReadingOf(app_, extraOption()), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord});
}

void FrmStats6::clearResult() { result_ = SumResult{}; }

QStringList FrmStats6::listLines() const { return SumListLines(app_, result_); }

// The request gets its own copy, so a later Compute() cannot change it.
void FrmStats6::addResult(StatsPrintRequest& request) const { request.sums = std::make_shared<const SumResult>(result_); }

BarDrawing FrmStats6::page(int first, const ChartSettings& settings, QList<qint32>& days) const {
    return SumChartDrawing(result_, first, settings, &days);
}
