#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "core/window_names.h"
#include "databases/database_windows.h"
#include "databases/ui/FrmAddEntry.h"
#include "databases/ui/FrmDate.h"
#include "databases/ui/FrmDateSetup.h"
#include "databases/ui/FrmEditEntry.h"
#include "databases/ui/FrmLoad.h"
#include "databases/ui/FrmNewData1.h"
#include "databases/ui/FrmNewData2.h"
#include "databases/ui/FrmNewData3.h"
#include "databases/ui/FrmNewData4.h"
#include "databases/ui/FrmEditData1.h"
#include "databases/ui/FrmEditData2.h"
#include "databases/ui/FrmNewData5.h"
#include "databases/ui/FrmPrintData.h"
#include "databases/ui/FrmRebuild.h"
#include "databases/ui/FrmShowUpdate.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    factory.add(Windows::FrmLoad, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmLoad window(app, parent);
        window.exec();
        return window.outcome();
    });
    factory.addDialog<FrmAddEntry>(Windows::FrmAddEntry);
    factory.addDialog<FrmEditEntry>(Windows::FrmEditEntry);
    factory.add(Windows::FrmDate, [](AppState& app, QWidget* parent, const PickerMode& mode) {
        FrmDate window(app, mode, parent);
        window.exec();
        return PickedDate{app.lottery.EntryDrawDate, app.chain.ResortRequested};
    });
    factory.add(Windows::FrmShowUpdate, [](AppState& app, QWidget* parent, const DrawPreview& preview) {
        FrmShowUpdate window(app, preview, parent);
        window.exec();
        return PreviewAnswer{app.chain.PreviewConfirmed};
    });
    factory.add(Windows::FrmRebuild, [](AppState& app, QWidget* parent, const ResortArgument& argument) {
        FrmRebuild window(app, argument, parent);
        window.exec();
        return window.outcome();
    });
    factory.add(Windows::FrmDateSetup, [](AppState& app, QWidget* parent, const DateSetupMode& mode) {
        FrmDateSetup window(app, mode, parent);
        window.exec();
        return window.range();
    });
    factory.add(Windows::FrmPrintData, [](AppState& app, QWidget* parent, const QString& path) {
        FrmPrintData window(app, path, parent);
        window.exec();
        return NoResult();
    });
    factory.add(Windows::FrmNewData1, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmNewData1 window(app, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmNewData5, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmNewData5 window(app, draft, FrmNewData5::Mode::NewDatabase, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmEditData3, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmNewData5 window(app, draft, FrmNewData5::Mode::EditDatabase, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmNewData2, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmNewData2 window(app, draft, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmNewData3, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmNewData3 window(app, draft, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmNewData4, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmNewData4 window(app, draft, parent);
        window.exec();
        return window.result();
    });
    // The editor's first window runs the editor's chain.
    factory.add(Windows::FrmEditData1, [](AppState& app, QWidget* parent, const NoArgument&) {
        RunLotteryEditor(app, parent);
        return NoResult();
    });
    factory.add(Windows::FrmEditData2, [](AppState& app, QWidget* parent, const LotteryDraft& draft) {
        FrmEditData2 window(app, draft, parent);
        window.exec();
        return window.result();
    });
}
