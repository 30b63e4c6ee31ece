#pragma once

#include "core/chain_request.h"
#include "core/window_factory.h"
#include "checks/pool_analysis.h"

// How many numbers each ticket of a one-time check holds (`NumbersToPlay`): the lottery's balls
// drawn, or for a Keno lottery the numbers the user chose to play.
struct TicketNumbers {
    int NumbersToPlay = 0;
};

// The windows of the tickets checks.
namespace Windows {
inline constexpr WindowKey<TicketNumbers> FrmSngCheck{"FrmSngCheck"};
// The bet pool check; it closes asking for the member editor when its Edit, or the share-out
// window above it, asks for it.
inline constexpr WindowKey<NoArgument, ChainRequest> FrmPoolCheck{"FrmPoolCheck"};
// The results of the last check (app.checks); it hands the money windows a MoneyHandOver.
// It passes on a chain request of the money windows above it.
inline constexpr WindowKey<NoArgument, ChainRequest> FrmResults{"FrmResults"};
// Opened by the results window over the same results: the pool statistics, the detailed
// winnings and the printing of the results.
inline constexpr WindowKey<> FrmPStats{"FrmPStats"};
inline constexpr WindowKey<> FrmPDetailed{"FrmPDetailed"};
inline constexpr WindowKey<> FrmPrintResults{"FrmPrintResults"};
// Opened by the pool statistics: the table of points of every prize level, and the printing of
// the statistics once they are computed.
inline constexpr WindowKey<LevelPoints> FrmPoints{"FrmPoints"};
inline constexpr WindowKey<PoolStatistics> FrmPrintPStats{"FrmPrintPStats"};
}  // namespace Windows
