/*
 * Ties each window key of the checks to the class built for it, so that code such as
 * TicketsCheckWindow::showResults can open a window by its key without including its class.
 */
#include "checks/ui/check_window_registry.h"

#include "checks/check_windows.h"
#include "checks/ui/FrmPDetailed.h"
#include "checks/ui/FrmPStats.h"
#include "checks/ui/FrmPoints.h"
#include "checks/ui/FrmPoolCheck.h"
#include "checks/ui/FrmPrintResults.h"
#include "checks/ui/FrmPrintPStats.h"
#include "checks/ui/FrmResults.h"
#include "checks/ui/FrmSngCheck.h"
#include "core/ui/ui_window_factory.h"

// A further window needs its header included above and its own line here.
void RegisterCheckWindows(UiWindowFactory& factory) {
    factory.addWindow<FrmSngCheck>(Windows::FrmSngCheck);
    factory.addWindow<FrmResults>(Windows::FrmResults);
    factory.addWindow<FrmPoolCheck>(Windows::FrmPoolCheck);
    factory.addWindow<FrmPDetailed>(Windows::FrmPDetailed);
    factory.addWindow<FrmPStats>(Windows::FrmPStats);
    factory.addWindow<FrmPoints>(Windows::FrmPoints);
    factory.addWindow<FrmPrintResults>(Windows::FrmPrintResults);
    factory.addWindow<FrmPrintPStats>(Windows::FrmPrintPStats);
}
