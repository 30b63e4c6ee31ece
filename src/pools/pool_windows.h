#pragma once

#include "core/window_factory.h"

// The windows of the bet pools and wheel pools.
namespace Windows {
// The pool choosers: whether a pool was chosen (it is then current).
inline constexpr WindowKey<NoArgument, WindowChoice> FrmBPSelect{"FrmBPSelect"};
inline constexpr WindowKey<> FrmBPAdd{"FrmBPAdd"};
inline constexpr WindowKey<> FrmBPNum{"FrmBPNum"};
inline constexpr WindowKey<> FrmBPEdit{"FrmBPEdit"};
inline constexpr WindowKey<> FrmBPNew{"FrmBPNew"};
inline constexpr WindowKey<> FrmBPConvert{"FrmBPConvert"};
inline constexpr WindowKey<NoArgument, WindowChoice> FrmWPSelect{"FrmWPSelect"};
inline constexpr WindowKey<> FrmWPAdd{"FrmWPAdd"};
inline constexpr WindowKey<> FrmWPEdit{"FrmWPEdit"};
inline constexpr WindowKey<> FrmAdmin{"FrmAdmin"};
inline constexpr WindowKey<> FrmPrintPool{"FrmPrintPool"};
}  // namespace Windows
