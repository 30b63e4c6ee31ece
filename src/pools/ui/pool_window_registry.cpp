#include "pools/ui/pool_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "pools/pool_windows.h"
#include "pools/ui/FrmBPAdd.h"
#include "pools/ui/FrmBPNew.h"
#include "pools/ui/FrmBPSelect.h"
#include "pools/ui/FrmPrintPool.h"

void RegisterPoolWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmBPSelect>(Windows::FrmBPSelect);
    factory.addDialog<FrmBPAdd>(Windows::FrmBPAdd);
    factory.addDialog<FrmBPNew>(Windows::FrmBPNew);
    factory.addDialog<FrmPrintPool>(Windows::FrmPrintPool);
}
