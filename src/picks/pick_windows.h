#pragma once

#include "core/window_factory.h"

// The numbers of a wheel pick: how many the wheel takes (`NumbersToPlay`, the wheel's numbers
// wheeled) and the highest number they are picked up to (`PickHighestNumber`).
struct WheelPickNumbers {
    int NumbersToPlay = 0;
    int PickHighestNumber = 0;
};

// The windows of the number picks.
namespace Windows {
inline constexpr WindowKey<> FrmSelPik{"FrmSelPik"};
inline constexpr WindowKey<> FrmChkPik{"FrmChkPik"};
inline constexpr WindowKey<WheelPickNumbers> FrmWSampling{"FrmWSampling"};
inline constexpr WindowKey<> FrmWDisplay{"FrmWDisplay"};
inline constexpr WindowKey<> FrmWDPick{"FrmWDPick"};
inline constexpr WindowKey<WheelPickNumbers> FrmWRPick{"FrmWRPick"};
// The drawing-analysis sample and the pick plan: done (DialogCancelled clear) or cancelled.
inline constexpr WindowKey<NoArgument, WindowChoice> FrmBSampling{"FrmBSampling"};
inline constexpr WindowKey<NoArgument, WindowChoice> FrmBDisplay{"FrmBDisplay"};
inline constexpr WindowKey<> FrmBDPick{"FrmBDPick"};
inline constexpr WindowKey<> FrmBRPick{"FrmBRPick"};
inline constexpr WindowKey<> FrmBFPick{"FrmBFPick"};
inline constexpr WindowKey<> FrmShowPik{"FrmShowPik"};
}  // namespace Windows
