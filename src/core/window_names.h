#pragma once

#include "core/prize_grid.h"
#include "core/chain_request.h"
#include "core/window_factory.h"

// The windows the core itself opens: its own, and the two of the lottery databases that the
// shared guards of the menu commands open (built by the databases subsystem, which registers
// them under these keys).
namespace Windows {
inline constexpr WindowKey<> FrmCheck{"FrmCheck"};
inline constexpr WindowKey<> FrmTip{"FrmTip"};
inline constexpr WindowKey<> FrmSetup{"FrmSetup"};
inline constexpr WindowKey<> FrmWebsite{"FrmWebsite"};
inline constexpr WindowKey<> FrmAbout{"FrmAbout"};
inline constexpr WindowKey<> FrmProducts{"FrmProducts"};
// Opened from the About window: the user information and the picture behind the banner.
inline constexpr WindowKey<> FrmMemberInfo{"FrmMemberInfo"};
inline constexpr WindowKey<> FrmDRX{"FrmDRX"};
// Lottery databases: the selection window and the draw entry. The selection window tells how it
// was left: closed (DatabasePath as it was), Load, or Edit (loaded, and the lottery-information
// editor wanted next).
enum class LoadOutcome { Closed, Loaded, Edit };
inline constexpr WindowKey<NoArgument, LoadOutcome> FrmLoad{"FrmLoad"};
inline constexpr WindowKey<> FrmAddEntry{"FrmAddEntry"};
// The money investment window of one checked draw, opened by the results window of the tickets
// check and by the games checks with the grid of that draw's wins (core/prize_grid.h).
// It may ask for the current bet pool's member editor (the pool's windows beneath close first).
inline constexpr WindowKey<MoneyHandOver, ChainRequest> FrmWager{"FrmWager"};
}  // namespace Windows
