/*
 * Gives the general print dialog its content: the pool held in app_.pool when a copy is printed,
 * and the style text for its lottery type.
 */
#include "pools/ui/FrmPrintPool.h"

#include "core/ui/window_look.h"
#include "pools/pool_print.h"

FrmPrintPool::FrmPrintPool(AppState& app, QWidget* parent) : PrintDialog(app, QStringLiteral("FrmPrintPool"), parent) {
    CentreForm(this);
}

// The leading :: reaches the free function; without it the member of the same name would hide it.
QString FrmPrintPool::GetStyle() const { return ::GetStyle(app_, app_.pool.PoolLotteryType); }

bool FrmPrintPool::printCopy(PrintSurface& surface, const Progress& progress) {
    return PrintCurrentPool(app_, surface, progress);
}
