/*
 * Fits the shared print dialog to one statistics report: it keeps its own copy of the request,
 * from which readiness and each printed copy are worked out.
 */
#include "statistics/ui/FrmPrintStats.h"

#include "core/file_services.h"
#include "core/ui/window_look.h"
#include "statistics/statistics_print.h"

#include <QFileInfo>

FrmPrintStats::FrmPrintStats(AppState& app, const StatsPrintRequest& request, QWidget* parent)
    : PrintDialog(app, QStringLiteral("FrmPrintStats"), parent), request_(request) {
    // Comes once request_ is set, as reportReady reads it; from the base constructor a virtual
    // call would not reach the overrides here.
    updatePrintButton();
    CentreForm(this);
}

bool FrmPrintStats::reportReady() const { return StatsReportBuilt(request_); }

QString FrmPrintStats::reportFileName() const {
    return CapitalizeFirst(QFileInfo(app_.lottery.DatabasePath).completeBaseName());
}

bool FrmPrintStats::printCopy(PrintSurface& surface, const Progress& progress) {
    return PrintStatistics(app_, surface, request_, progress);
}
