#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

class LinkButton;
class PictureButton;
class PictureButtonRow;
class QLabel;
class QListWidget;
class SetEntryGroup;

// Adds sets of numbers to a player of the current bet pool: the player chosen in the list, a set
// typed with its wager, and Add writes it at once into the player's first free slot (with the
// player's status) under a standby copy, then reads the pool again. A player holds at most 10
// sets.
class FrmBPNum : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmBPNum(AppState& app, QWidget* parent = nullptr);

    enum Command { Help = 0, Clear = 1, Random = 2, Add = 3 };
    void Img_Click(int index);
    // A click on line `row` of the list.
    void LstEdit_Click(int row);
    void ClearPlayerChoice();

    int selectedPlayer() const { return SelectedPlayer; }
    QListWidget* list() const { return LstEdit; }
    SetEntryGroup* entry() const { return entry_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPlayerList();
    void AddPlayerSet();
    void showCounts();

    AppState& app_;
    EventGuard events_;
    int SelectedPlayer = 0;
    int playerStatus_ = 1;
    bool filling_ = false;
    SetEntryGroup* entry_;
    QListWidget* LstEdit;
    QLabel* PN;
    LinkButton* Label8;
    PictureButton* ImgStatus;
    QLabel* LbTP;
    QLabel* LbTC;
    PictureButtonRow* commands_;
};
