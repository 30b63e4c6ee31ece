#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "core/window_names.h"
#include "databases/ui/FrmLoad.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    factory.add(Windows::FrmLoad, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmLoad window(app, parent);
        window.exec();
        return window.outcome();
    });
}
