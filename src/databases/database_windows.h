#pragma once

#include "core/window_names.h"
#include "databases/database_resort.h"

// The windows of the lottery databases. The selection window `FrmLoad` and the draw entry
// `FrmAddEntry` are keyed in core/window_names.h, since the shared guards open them too.
namespace Windows {
inline constexpr WindowKey<> FrmEditEntry{"FrmEditEntry"};
inline constexpr WindowKey<> FrmEditData1{"FrmEditData1"};
inline constexpr WindowKey<> FrmNewData1{"FrmNewData1"};
// The resort: handed the writer's standby copy, tells whether the database was resorted.
inline constexpr WindowKey<ResortArgument, ResortResult> FrmRebuild{"FrmRebuild"};
}  // namespace Windows
