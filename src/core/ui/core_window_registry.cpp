#include "core/ui/core_window_registry.h"

#include "core/ui/FrmAbout.h"
#include "core/ui/FrmCheck.h"
#include "core/ui/FrmDRX.h"
#include "core/ui/FrmMemberInfo.h"
#include "core/ui/FrmProducts.h"
#include "core/ui/FrmSetup.h"
#include "core/ui/FrmTip.h"
#include "core/ui/FrmWebsite.h"
#include "core/ui/ui_window_factory.h"
#include "core/window_names.h"

void RegisterCoreWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmCheck>(Windows::FrmCheck);
    factory.addDialog<FrmTip>(Windows::FrmTip);
    factory.addDialog<FrmSetup>(Windows::FrmSetup);
    factory.addDialog<FrmWebsite>(Windows::FrmWebsite);
    factory.addDialog<FrmAbout>(Windows::FrmAbout);
    factory.addDialog<FrmMemberInfo>(Windows::FrmMemberInfo);
    factory.addDialog<FrmProducts>(Windows::FrmProducts);
    factory.addDialog<FrmDRX>(Windows::FrmDRX);
}
