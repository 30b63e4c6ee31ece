#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

class LinkButton;
class QLabel;
class QListWidget;
class QPushButton;
class WheelPlayerBoxes;

// Adds players to the current wheel pool, one at a time: a name and a wager, every player active.
// Each player is written at once, after the last record the pool file holds at that moment (under
// a standby copy), and the pool is read again; the window stays open for the next one.
class FrmWPAdd : public FixedWindow {
    Q_OBJECT
public:
    FrmWPAdd(AppState& app, QWidget* parent = nullptr);

    void FillWheelPlayerList();
    void ResetWheelPlayerEntry();
    void AddWheelPlayer();

    WheelPlayerBoxes* entry() const { return entry_; }
    QListWidget* LstPlayer = nullptr;
    QLabel* LbTPlayers = nullptr;
    QPushButton* CmdAdd = nullptr;
    LinkButton* Label7 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameChanged(const QString& text);

    AppState& app_;
    WheelPlayerBoxes* entry_ = nullptr;
    EventGuard events_;
};
