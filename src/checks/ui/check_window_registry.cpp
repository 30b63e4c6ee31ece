#include "checks/ui/check_window_registry.h"

#include "checks/check_windows.h"
#include "checks/ui/FrmPrintResults.h"
#include "checks/ui/FrmResults.h"
#include "checks/ui/FrmSngCheck.h"
#include "core/ui/ui_window_factory.h"

void RegisterCheckWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmSngCheck>(Windows::FrmSngCheck);
    factory.addDialog<FrmResults>(Windows::FrmResults);
    factory.addDialog<FrmPrintResults>(Windows::FrmPrintResults);
}
