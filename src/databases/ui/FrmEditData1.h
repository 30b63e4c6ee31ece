#pragma once

#include "databases/ui/wizard_window.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The first window of the lottery-information editor: the lottery's name at step 1 (beside the
// region, the country and the lotteries of that country the Database folder holds), its highest
// number and the limits of its own type at step 2. It works on a copy of the loaded lottery's
// header and writes nothing; the prize structure and the draw days follow.
class FrmEditData1 : public WizardWindow {
    Q_OBJECT
public:
    FrmEditData1(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr);

    QWidget* Back1 = nullptr;
    QWidget* Back2 = nullptr;
    QWidget* Back3 = nullptr;
    QLineEdit* TxtRegion = nullptr;
    QLabel* ImgRegion = nullptr;
    QLabel* LbCountry = nullptr;
    QLineEdit* TxtName = nullptr;
    QListWidget* LstData = nullptr;
    QLineEdit* TxtHighest = nullptr;
    QLineEdit* TxtBonus = nullptr;
    QLineEdit* TxtPbHighest = nullptr;
    QLineEdit* TxtPMin = nullptr;
    QLineEdit* TxtPMax = nullptr;
    QLabel* LbSection = nullptr;

protected:
    void runStep(int step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNamePanel();
    void buildNumbersPanels();
    void FillLotteryFields();
    void CheckLotteryName();
    void CheckEditedParameters();
    void refuseKey(QLineEdit* box);

    QList<QLineEdit*> numberBoxes_;  // in the order of EditedBox
};

// The lottery-information editor from the Database menu: FrmEditData1 on a copy of the loaded
// lottery's header, then the prize structure (FrmEditData2) and the draw days with the Save that
// rewrites the header (FrmEditData3), one window at a time. Cancel anywhere writes nothing.
void RunLotteryEditor(AppState& app, QWidget* parent);
