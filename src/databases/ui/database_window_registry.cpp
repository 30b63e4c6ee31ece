#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "databases/ui/FrmRebuild.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    (void)factory;  // no window of this subsystem is built yet
    factory.add(Windows::FrmRebuild, [](AppState& app, QWidget* parent, const ResortArgument& argument) {
        FrmRebuild window(app, argument, parent);
        window.exec();
        return window.outcome();
    });
}
