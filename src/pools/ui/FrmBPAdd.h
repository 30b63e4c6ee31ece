#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"

#include <QByteArray>
#include <QList>

class LinkButton;
class PictureButton;
class PictureButtonRow;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class SetEntryGroup;

// Adds players to the current bet pool, one at a time: the player's name, how many sets he will
// have (1 to 10), each set with its wager; only Finish writes the player's block after the last
// record of the pool file (under a standby copy) and reads the pool again.
class FrmBPAdd : public FixedWindow {
    Q_OBJECT
public:
    enum Command { Reset = 0, Clear = 1, Random = 2, Add = 3 };

    FrmBPAdd(AppState& app, QWidget* parent = nullptr);

    void Img_Click(int command);
    // A click on the count label Cb(i), i from 1 to 10.
    void Cb_Click(int i);
    void ImgStatus_Click();

    void FillPoolContentList(bool listSets);
    void ListPendingSet();
    void AddBetPlayer();
    void ResetNewPlayer();

    int wantedSetCount() const { return WantedSetCount; }
    int enteredSetCount() const { return EnteredSetCount; }
    bool readyToFinish() const { return ReadyToFinish; }
    bool countLocked() const { return countLock_; }

    SetEntryGroup* entry() const { return entry_; }
    QList<QPushButton*> Cb;  // Cb[0] is Cb(1)
    QListWidget* LstEdit = nullptr;
    PictureButton* ImgStatus = nullptr;
    QLabel* LbTP = nullptr;
    QLabel* LbTC = nullptr;
    LinkButton* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QFrame* HideLst = nullptr;
    PictureButtonRow* commands() const { return commands_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void nameChanged(const QString& text);
    void colourCount(int i, quint32 back, quint32 text);
    void showCounts();
    void finish();
    bool mayClose();

    AppState& app_;
    SetEntryGroup* entry_ = nullptr;
    PictureButtonRow* commands_ = nullptr;
    QLabel* LbStby = nullptr;
    int WantedSetCount = 1;
    int EnteredSetCount = 0;
    QList<QByteArray> PendingSets;
    bool ReadyToFinish = false;
    bool countLock_ = true;
    bool playerLinePending_ = true;
    bool setsShown_ = false;
    bool closing_ = false;
};
