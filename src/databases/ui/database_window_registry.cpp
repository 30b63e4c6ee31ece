#include "databases/ui/database_window_registry.h"

#include "core/ui/ui_window_factory.h"

void RegisterDatabaseWindows(UiWindowFactory& factory) {
    (void)factory;  // no window of this subsystem is built yet
}
