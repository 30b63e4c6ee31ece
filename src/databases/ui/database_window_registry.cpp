/*
 * Tells the window factory which class, or which function, answers each window key of the database
 * subsystem. Most keys go through addWindow, which gets the window class as its template argument;
 * the key and the class carry the same name throughout. FrmEditData1 is the exception, since its
 * key starts a chain of windows through a callback.
 */
#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "core/window_names.h"
#include "databases/database_windows.h"
#include "databases/ui/FrmAddEntry.h"
#include "databases/ui/FrmDate.h"
#include "databases/ui/FrmDateSetup.h"
#include "databases/ui/FrmEditData1.h"
#include "databases/ui/FrmEditData2.h"
#include "databases/ui/FrmEditEntry.h"
#include "databases/ui/FrmLoad.h"
#include "databases/ui/FrmNewData1.h"
#include "databases/ui/FrmNewData2.h"
#include "databases/ui/FrmNewData3.h"
#include "databases/ui/FrmNewData4.h"
#include "databases/ui/FrmNewData5.h"
#include "databases/ui/FrmPrintData.h"
#include "databases/ui/FrmRebuild.h"
#include "databases/ui/FrmShowUpdate.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    // The class is named only as a template argument, so the compiler cannot tell a key paired
    // with the wrong window; keep the two names alike in every line.
    factory.addWindow<FrmLoad>(Windows::FrmLoad);
    factory.addWindow<FrmAddEntry>(Windows::FrmAddEntry);
    factory.addWindow<FrmEditEntry>(Windows::FrmEditEntry);
    factory.addWindow<FrmDate>(Windows::FrmDate);
    factory.addWindow<FrmShowUpdate>(Windows::FrmShowUpdate);
    factory.addWindow<FrmRebuild>(Windows::FrmRebuild);
    factory.addWindow<FrmDateSetup>(Windows::FrmDateSetup);
    factory.addWindow<FrmPrintData>(Windows::FrmPrintData);
    factory.addWindow<FrmNewData1>(Windows::FrmNewData1);
    factory.addWindow<FrmNewData2>(Windows::FrmNewData2);
    factory.addWindow<FrmNewData3>(Windows::FrmNewData3);
    factory.addWindow<FrmNewData4>(Windows::FrmNewData4);
    factory.addWindow<FrmNewData5>(Windows::FrmNewData5);
    factory.addWindow<FrmEditData2>(Windows::FrmEditData2);
    factory.addWindow<FrmEditData3>(Windows::FrmEditData3);
    // The editor's first window runs the editor's chain: FrmEditData1, FrmEditData2, FrmEditData3.
    factory.add(Windows::FrmEditData1, [](AppState& app, QWidget* parent, const NoArgument&) {
        // The callback takes no argument and returns NoResult, so whoever opens this key learns
        // nothing from it about how the editing ended.
        RunLotteryEditor(app, parent);
        return NoResult();
    });
}
