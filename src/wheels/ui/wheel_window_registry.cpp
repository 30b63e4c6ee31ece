#include "wheels/ui/wheel_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "wheels/ui/FrmWSelect.h"
#include "wheels/ui/FrmWait.h"
#include "wheels/wheel_windows.h"

void RegisterWheelWindows(UiWindowFactory& factory) {
    factory.addModeless(Windows::FrmWait, [](AppState& app, QWidget* parent, const NoArgument&) -> QWidget* { return new FrmWait(app, parent); });
    factory.addWindow<FrmWSelect>(Windows::FrmWSelect);
}
