#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QByteArray>

class LinkButton;
class PictureButtonRow;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class SetEntryGroup;

// Changes the stored members of the current bet pool: a player's name and status, one of his
// sets (numbers, Powerball, wager, status), and deletes a set or a whole player. Each Update or
// confirmed deletion is written at once under a standby copy, the pool is read again and the same
// player is chosen again (none after a player's deletion). Nothing is pending between commands.
class FrmBPEdit : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmBPEdit(AppState& app, QWidget* parent = nullptr);

    enum Command { Reset = 0, Random = 1, Delete = 2, Update = 3 };
    void Img_Click(int index);
    // A click on line `row` of the players, of the chosen player's sets.
    void LstEdit_Click(int row);
    void LstNumbers_Click(int row, bool focusNumbers = true);
    // Back to no player chosen, the list of players read from the current pool.
    void ResetPoolEditor();

    int selectedPlayer() const { return SelectedPlayer; }
    int selectedSet() const { return SelectedSet; }
    QListWidget* players() const { return LstEdit; }
    QListWidget* sets() const { return LstNumbers; }
    SetEntryGroup* entry() const { return entry_; }
    QRadioButton* OpAPlayer = nullptr;
    QRadioButton* OpDPlayer = nullptr;
    QRadioButton* OpAComb = nullptr;
    QRadioButton* OpDComb = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPlayerList();
    void UpdateBetPlayer();
    void WritePlayerRecord(QByteArray& content, int status, bool statusToSets) const;
    void WriteSetRecord(QByteArray& content, const QByteArray& record) const;
    void DeleteCommand();
    void DeletePlayerSet();
    void DeleteBetPlayer();
    void RandomCommand();
    // After a write (or its failure): the pool read again, the editor reset and, for player p
    // (not 0), his line chosen again.
    void afterWrite(bool written, int p);
    void setSetBoxesEnabled(bool enabled);
    void setOptions(QButtonGroup* group, bool enabled, QRadioButton* on);

    AppState& app_;
    EventGuard events_;
    int SelectedPlayer = 0;
    int SelectedSet = 0;
    int playerLine_ = -1;
    bool filling_ = false;
    SetEntryGroup* entry_;
    QListWidget* LstEdit;
    QListWidget* LstNumbers;
    QButtonGroup* playerStatus_;
    QButtonGroup* setStatus_;
    LinkButton* Label8;
    PictureButtonRow* commands_;
};
