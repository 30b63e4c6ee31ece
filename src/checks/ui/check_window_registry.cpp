#include "checks/ui/check_window_registry.h"

#include "core/ui/ui_window_factory.h"

void RegisterCheckWindows(UiWindowFactory& factory) {
    (void)factory;  // no window of this subsystem is built yet
}
