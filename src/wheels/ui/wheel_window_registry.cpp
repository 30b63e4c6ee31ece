/*
 * Binds window classes to the keys that commands open them by, so the commands need not know the
 * classes.
 */
#include "wheels/ui/wheel_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "wheels/ui/FrmWAdd.h"
#include "wheels/ui/FrmWCreate.h"
#include "wheels/ui/FrmWEdit.h"
#include "wheels/ui/FrmWSelect.h"
#include "wheels/ui/FrmWWrite.h"
#include "wheels/ui/FrmWait.h"
#include "wheels/wheel_windows.h"

void RegisterWheelWindows(UiWindowFactory& factory) {
    // Modeless because ChooseWheel must go on to open the chooser while this box is still up.
    factory.addModelessWindow<FrmWait>(Windows::FrmWait);
    factory.addWindow<FrmWAdd>(Windows::FrmWAdd);
    factory.addWindow<FrmWCreate>(Windows::FrmWCreate);
    factory.addWindow<FrmWEdit>(Windows::FrmWEdit);
    factory.addWindow<FrmWSelect>(Windows::FrmWSelect);
    factory.addWindow<FrmWWrite>(Windows::FrmWWrite);
}
