#pragma once

#include "core/window_factory.h"

// The windows of the wheels and games.
namespace Windows {
// The small wait box shown, without waiting for it, while the wheel chooser opens.
inline constexpr WindowKey<> FrmWait{"FrmWait"};
inline constexpr WindowKey<> FrmWSelect{"FrmWSelect"};
inline constexpr WindowKey<> FrmWAdd{"FrmWAdd"};
inline constexpr WindowKey<> FrmWEdit{"FrmWEdit"};
inline constexpr WindowKey<> FrmWWrite{"FrmWWrite"};
inline constexpr WindowKey<> FrmWCreate{"FrmWCreate"};
inline constexpr WindowKey<> FrmWGames{"FrmWGames"};
inline constexpr WindowKey<> FrmGSelect{"FrmGSelect"};
inline constexpr WindowKey<> FrmGAdd{"FrmGAdd"};
inline constexpr WindowKey<> FrmGChkShort{"FrmGChkShort"};
inline constexpr WindowKey<> FrmGChkLong{"FrmGChkLong"};
}  // namespace Windows
