#include "core/ui/core_window_registry.h"

#include "core/ui/FrmCheck.h"
#include "core/ui/FrmTip.h"
#include "core/ui/ui_window_factory.h"
#include "core/window_names.h"

void RegisterCoreWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmCheck>(Windows::FrmCheck);
    factory.addDialog<FrmTip>(Windows::FrmTip);
}
