#pragma once

#include "wheels/ui/wheel_game_window.h"

class PictureButtonRow;

// The wheel game editor: replaces or removes the games of the current wheel. Choosing a line of
// the list (a click, or the arrow keys moving the selection) loads its game into the boxes; Edit
// writes the boxes in its place, Delete removes it after a question, Reset clears the window and
// chooses the last game again. After each change the wheel is read again and its last game chosen.
class FrmWEdit : public WheelGameWindow {
    Q_OBJECT
public:
    explicit FrmWEdit(AppState& app, QWidget* parent = nullptr);

    enum Command { Reset = 0, Delete = 1, Edit = 2 };
    void Img_Click(int index);
    PictureButtonRow* commands() const { return commands_; }

    // The game chosen in the list (from 1; its line in the file is 8 more), 0 when none.
    int chosenGame() const { return chosen_; }
    // The reset: no game chosen, the boxes emptied, the header read again.
    void ClearScreen();

protected:
    void reset() override { ClearScreen(); }
    void listFilled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseGame(int row, bool focusBoxes);
    void chooseLastGame();
    void editGame();
    void deleteGame();

    PictureButtonRow* commands_ = nullptr;
    int chosen_ = 0;
};
