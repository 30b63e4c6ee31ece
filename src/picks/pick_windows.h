#pragma once

#include "core/window_factory.h"

// The windows of the number picks.
namespace Windows {
inline constexpr WindowKey<> FrmSelPik{"FrmSelPik"};
inline constexpr WindowKey<> FrmChkPik{"FrmChkPik"};
inline constexpr WindowKey<> FrmWSampling{"FrmWSampling"};
inline constexpr WindowKey<> FrmWDisplay{"FrmWDisplay"};
inline constexpr WindowKey<> FrmWDPick{"FrmWDPick"};
inline constexpr WindowKey<> FrmWRPick{"FrmWRPick"};
inline constexpr WindowKey<> FrmBSampling{"FrmBSampling"};
inline constexpr WindowKey<> FrmBDisplay{"FrmBDisplay"};
inline constexpr WindowKey<> FrmBDPick{"FrmBDPick"};
inline constexpr WindowKey<> FrmBRPick{"FrmBRPick"};
inline constexpr WindowKey<> FrmBFPick{"FrmBFPick"};
inline constexpr WindowKey<> FrmShowPik{"FrmShowPik"};
}  // namespace Windows
