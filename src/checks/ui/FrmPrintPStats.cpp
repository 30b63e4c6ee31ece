/*
 * Keeps its own copy of the statistics and leaves the dialog to its base class, supplying only
 * whether there is something to print and how one copy is printed.
 */
#include "checks/ui/FrmPrintPStats.h"

#include "checks/pool_statistics_print.h"
#include "core/ui/window_look.h"

FrmPrintPStats::FrmPrintPStats(AppState& app, const PoolStatistics& statistics, QWidget* parent)
    : PrintDialog(app, QStringLiteral("FrmPrintPStats"), parent), statistics_(statistics) {
    // While the base constructor runs, reportReady of this class cannot be reached yet, so the
    // button is updated here.
    updatePrintButton();
    CentreForm(this);
}

bool FrmPrintPStats::reportReady() const { return statistics_.computed; }

bool FrmPrintPStats::printCopy(PrintSurface& surface, const Progress& progress) {
    return PrintPoolStatistics(app_, surface, statistics_, progress);
}
