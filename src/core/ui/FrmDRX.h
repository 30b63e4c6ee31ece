#pragma once

#include <QDialog>

struct AppState;

// The picture behind the About window's banner, with a line under it.
class FrmDRX : public QDialog {
    Q_OBJECT
public:
    explicit FrmDRX(AppState& app, QWidget* parent = nullptr);
};
