/*
 * Ties the window classes of the pools to their keys in the program's window factory, so that the
 * factory knows them by key alone.
 */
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

// Each call pairs a class with the key of the same name. A further window needs its header above
// and its own call here.
void RegisterPoolWindows(UiWindowFactory& factory) {
    factory.addWindow<FrmBPSelect>(Windows::FrmBPSelect);
    factory.addWindow<FrmBPAdd>(Windows::FrmBPAdd);
    factory.addWindow<FrmBPNew>(Windows::FrmBPNew);
    factory.addWindow<FrmBPNum>(Windows::FrmBPNum);
    factory.addWindow<FrmBPEdit>(Windows::FrmBPEdit);
    factory.addWindow<FrmWPSelect>(Windows::FrmWPSelect);
    factory.addWindow<FrmAdmin>(Windows::FrmAdmin);
    factory.addWindow<FrmWPAdd>(Windows::FrmWPAdd);
    factory.addWindow<FrmWPEdit>(Windows::FrmWPEdit);
    factory.addWindow<FrmBPConvert>(Windows::FrmBPConvert);
    factory.addWindow<FrmPrintPool>(Windows::FrmPrintPool);
}
