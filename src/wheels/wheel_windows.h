#pragma once

#include "core/window_factory.h"

// What the game file chooser serves: the games check ("Check"), or the choice of a game file to
// add games to.
enum class GameChooserUse { AddGames, Check };

// The windows of the wheels and games.
namespace Windows {
// The small wait box shown, without waiting for it, while the wheel chooser opens.
inline constexpr WindowKey<> FrmWait{"FrmWait"};
// The wheel chooser: whether a wheel was chosen (its path and numbers are then current).
inline constexpr WindowKey<NoArgument, WindowChoice> FrmWSelect{"FrmWSelect"};
inline constexpr WindowKey<> FrmWAdd{"FrmWAdd"};
inline constexpr WindowKey<> FrmWEdit{"FrmWEdit"};
// The custom wheel writer: whether a new wheel was written (it is then current, with no game yet).
inline constexpr WindowKey<NoArgument, WindowChoice> FrmWWrite{"FrmWWrite"};
inline constexpr WindowKey<> FrmWCreate{"FrmWCreate"};
inline constexpr WindowKey<> FrmWGames{"FrmWGames"};
// The game file chooser: whether a game file was chosen (it is then current).
inline constexpr WindowKey<GameChooserUse, WindowChoice> FrmGSelect{"FrmGSelect"};
inline constexpr WindowKey<> FrmGAdd{"FrmGAdd"};
inline constexpr WindowKey<> FrmGChkShort{"FrmGChkShort"};
inline constexpr WindowKey<> FrmGChkLong{"FrmGChkLong"};
}  // namespace Windows
