#pragma once

#include "core/window_names.h"

// The windows of the lottery databases. The selection window `FrmLoad` and the draw entry
// `FrmAddEntry` are keyed in core/window_names.h, since the shared guards open them too.
namespace Windows {
inline constexpr WindowKey<> FrmEditEntry{"FrmEditEntry"};
inline constexpr WindowKey<> FrmEditData1{"FrmEditData1"};
inline constexpr WindowKey<> FrmNewData1{"FrmNewData1"};
// The print dialog of a database's draws; it takes the database's path (also `HandOverText`).
inline constexpr WindowKey<QString> FrmPrintData{"FrmPrintData"};
}  // namespace Windows
