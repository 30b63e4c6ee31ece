#pragma once

#include "core/window_factory.h"

// The windows of the bet pools and wheel pools.
namespace Windows {
inline constexpr WindowKey<> FrmBPSelect{"FrmBPSelect"};
inline constexpr WindowKey<> FrmBPAdd{"FrmBPAdd"};
inline constexpr WindowKey<> FrmBPNum{"FrmBPNum"};
inline constexpr WindowKey<> FrmBPEdit{"FrmBPEdit"};
inline constexpr WindowKey<> FrmBPNew{"FrmBPNew"};
inline constexpr WindowKey<> FrmBPConvert{"FrmBPConvert"};
inline constexpr WindowKey<> FrmWPSelect{"FrmWPSelect"};
inline constexpr WindowKey<> FrmWPAdd{"FrmWPAdd"};
inline constexpr WindowKey<> FrmWPEdit{"FrmWPEdit"};
inline constexpr WindowKey<> FrmAdmin{"FrmAdmin"};
inline constexpr WindowKey<> FrmPrintPool{"FrmPrintPool"};
}  // namespace Windows
