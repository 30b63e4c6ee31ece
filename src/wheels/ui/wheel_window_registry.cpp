#include "wheels/ui/wheel_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "wheels/ui/FrmWCreate.h"
#include "wheels/ui/FrmWWrite.h"
#include "wheels/wheel_windows.h"

void RegisterWheelWindows(UiWindowFactory& factory) {
    factory.addWindow<FrmWCreate>(Windows::FrmWCreate);
    factory.addWindow<FrmWWrite>(Windows::FrmWWrite);
}
