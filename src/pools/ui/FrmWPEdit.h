#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

class LinkButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class WheelPlayerBoxes;

// Changes the players of the current wheel pool: a player's name, wager and status, every player
// active at once, the deletion of a player, and the pool's creation date. Every change is written
// at once under a standby copy and the pool is read again; nothing is handed back.
class FrmWPEdit : public FixedWindow {
    Q_OBJECT
public:
    FrmWPEdit(AppState& app, QWidget* parent = nullptr);

    void ResetWheelEditWindow();
    // A click on line `row` (from 0) of the list.
    void LstEdit_Click(int row);
    void UpdateWheelPlayer();
    void CmdDelete_Click();
    void DeleteWheelPlayer();
    void CmdAll_Click();
    // 0 to go on, -1 after message 10012.
    int CheckCreationDate();

    int selectedPlayer() const { return SelectedPlayer; }
    WheelPlayerBoxes* entry() const { return entry_; }
    QListWidget* LstEdit = nullptr;
    QRadioButton* OpAPlayer = nullptr;
    QRadioButton* OpDPlayer = nullptr;
    QPushButton* CmdAll = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QLineEdit* TxtYear = nullptr;
    QLineEdit* TxtMonth = nullptr;
    QLineEdit* TxtDay = nullptr;
    QLabel* LbTAPlayers = nullptr;
    QLabel* LbTDPlayers = nullptr;
    QLabel* LbTPart = nullptr;
    LinkButton* Label6 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* dateBox(const char* name, int maxLength, int left);
    // The pool read again after a write, then the idle window; a failed read after a good write
    // shows 10025 with the pool file named.
    void reread(bool written);
    void setOptionsEnabled(bool enabled);

    AppState& app_;
    WheelPlayerBoxes* entry_ = nullptr;
    int SelectedPlayer = 0;
    EventGuard events_;
};
