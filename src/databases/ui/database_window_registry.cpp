#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "databases/ui/FrmDate.h"
#include "databases/ui/FrmShowUpdate.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    (void)factory;  // no window of this subsystem is built yet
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
}
