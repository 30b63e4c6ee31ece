#pragma once

#include "core/window_factory.h"

// The windows of the tickets checks.
namespace Windows {
inline constexpr WindowKey<> FrmSngCheck{"FrmSngCheck"};
inline constexpr WindowKey<> FrmPoolCheck{"FrmPoolCheck"};
}  // namespace Windows
