#pragma once

#include "core/window_factory.h"

// The windows of the drawing statistics.
namespace Windows {
inline constexpr WindowKey<> FrmSelStats{"FrmSelStats"};
inline constexpr WindowKey<> FrmStats1{"FrmStats1"};
inline constexpr WindowKey<> FrmStats2{"FrmStats2"};
inline constexpr WindowKey<> FrmStats3{"FrmStats3"};
inline constexpr WindowKey<> FrmStats4{"FrmStats4"};
inline constexpr WindowKey<> FrmStats5{"FrmStats5"};
inline constexpr WindowKey<> FrmStats6{"FrmStats6"};
}  // namespace Windows
