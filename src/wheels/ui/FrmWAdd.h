#pragma once

#include "wheels/ui/wheel_game_window.h"

class QPushButton;

// The wheel game adder: appends the games the user types to the current wheel (the wheel
// management's "Add new games", and the custom wheel writer once it has written a new wheel).
// Add checks the game, asks before writing a game the wheel already holds (ChkExist), appends it
// and shows the wheel again; Clear empties the boxes. A click in the list sends the focus back to
// the boxes.
class FrmWAdd : public WheelGameWindow {
    Q_OBJECT
public:
    explicit FrmWAdd(AppState& app, QWidget* parent = nullptr);

    QPushButton* CmdAdd = nullptr;
    QPushButton* CmdClear = nullptr;

    void CmdAdd_Click();
    void CmdClear_Click();

protected:
    void reset() override;
    void listFilled() override;
};
