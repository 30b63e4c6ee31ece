#pragma once

#include "core/window_factory.h"

// The windows of the tickets checks.
namespace Windows {
inline constexpr WindowKey<> FrmSngCheck{"FrmSngCheck"};
inline constexpr WindowKey<> FrmPoolCheck{"FrmPoolCheck"};
// The results of the last check (app.checks); it hands the money windows a MoneyHandOver.
inline constexpr WindowKey<> FrmResults{"FrmResults"};
// Opened by the results window over the same results: the pool statistics, the detailed
// winnings and the printing of the results.
inline constexpr WindowKey<> FrmPStats{"FrmPStats"};
inline constexpr WindowKey<> FrmPDetailed{"FrmPDetailed"};
inline constexpr WindowKey<> FrmPrintResults{"FrmPrintResults"};
}  // namespace Windows
