/*
 * Enters the two pick windows in the factory it is given, each class under its own key.
 */
#include "picks/ui/pick_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "picks/pick_windows.h"
#include "picks/ui/FrmBDisplay.h"
#include "picks/ui/FrmBSampling.h"

void RegisterPickWindows(UiWindowFactory& factory) {
    factory.addWindow<FrmBSampling>(Windows::FrmBSampling);
    factory.addWindow<FrmBDisplay>(Windows::FrmBDisplay);
}
