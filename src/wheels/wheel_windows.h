#pragma once

#include "core/window_factory.h"

#include <QString>

// What the game file chooser serves: the games check ("Check"), or the choice of a game file to
// add games to.
enum class GameChooserUse { AddGames, Check };

// The reports of the wheel and games print dialog, by their code.
enum class WheelReport { WheelFile = 1, GameFile = 2, RangeCheckResults = 3, DrawCheckResults = 4 };

// What the wheel and games print dialog prints: the report, the file it prints and that file's
// header as it was read when the file was chosen.
struct WheelPrintRequest {
    WheelReport report = WheelReport::WheelFile;
    QString path;
    int NumbersPerGame = 0;
    int GuaranteeLevel = 0;
    int MatchRequirement = 0;
    int NumbersWheeled = 0;
    int GameCount = 0;
    QString HeaderStatusLine;
};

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
// The print dialog of wheels, game files and games checks.
inline constexpr WindowKey<WheelPrintRequest, NoResult> FrmWGPrint{"FrmWGPrint"};
}  // namespace Windows
