#pragma once

#include "core/window_factory.h"

// The windows of the pool money.
namespace Windows {
inline constexpr WindowKey<> FrmSelWin{"FrmSelWin"};
inline constexpr WindowKey<> FrmWin{"FrmWin"};
}  // namespace Windows
