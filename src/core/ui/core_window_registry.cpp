/*
 * Pairs eight window classes with their names in the factory passed in.
 */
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

// The class is a template argument, so a further window needs its header included above as well as
// its own line here, with the name that callers ask for.
void RegisterCoreWindows(UiWindowFactory& factory) {
    factory.addWindow<FrmCheck>(Windows::FrmCheck);
    factory.addWindow<FrmTip>(Windows::FrmTip);
    factory.addWindow<FrmSetup>(Windows::FrmSetup);
    factory.addWindow<FrmWebsite>(Windows::FrmWebsite);
    factory.addWindow<FrmAbout>(Windows::FrmAbout);
    factory.addWindow<FrmMemberInfo>(Windows::FrmMemberInfo);
    factory.addWindow<FrmProducts>(Windows::FrmProducts);
    factory.addWindow<FrmDRX>(Windows::FrmDRX);
}
