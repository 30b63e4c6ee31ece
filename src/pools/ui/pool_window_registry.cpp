#include "pools/ui/pool_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "pools/pool_windows.h"
#include "pools/ui/FrmBPAdd.h"
#include "pools/ui/FrmBPEdit.h"
#include "pools/ui/FrmBPConvert.h"
#include "pools/ui/FrmBPNew.h"
#include "pools/ui/FrmBPNum.h"
#include "pools/ui/FrmBPSelect.h"
#include "pools/ui/FrmAdmin.h"
#include "pools/ui/FrmWPSelect.h"
#include "pools/ui/FrmWPAdd.h"
#include "pools/ui/FrmWPEdit.h"
#include "pools/ui/FrmPrintPool.h"

void RegisterPoolWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmBPSelect>(Windows::FrmBPSelect);
    factory.addDialog<FrmBPAdd>(Windows::FrmBPAdd);
    factory.addDialog<FrmBPNew>(Windows::FrmBPNew);
    factory.addDialog<FrmBPNum>(Windows::FrmBPNum);
    factory.addDialog<FrmBPEdit>(Windows::FrmBPEdit);
    factory.addDialog<FrmWPSelect>(Windows::FrmWPSelect);
    factory.addDialog<FrmAdmin>(Windows::FrmAdmin);
    factory.addDialog<FrmWPAdd>(Windows::FrmWPAdd);
    factory.addDialog<FrmWPEdit>(Windows::FrmWPEdit);
    factory.addDialog<FrmBPConvert>(Windows::FrmBPConvert);
    factory.addDialog<FrmPrintPool>(Windows::FrmPrintPool);
}
