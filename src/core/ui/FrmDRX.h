#pragma once

#include "core/ui/fixed_window.h"

struct AppState;

// The picture behind the About window's banner, with a line under it.
class FrmDRX : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmDRX(AppState& app, QWidget* parent = nullptr);
};
