#pragma once

#include "databases/ui/wizard_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The first window of the new-database wizard, in three steps: where the lottery is played
// (region, country, state or province), its name (beside the lotteries of that country the
// Database folder already holds) and its type. The last Next hands the answers on to the
// parameter window of the type; the window writes nothing.
class FrmNewData1 : public WizardWindow {
    Q_OBJECT
public:
    explicit FrmNewData1(AppState& app, QWidget* parent = nullptr);

    // The choice of a region (0 Australia ... 4 World) and of an item of the state list.
    void CboRegion_Click(int region);
    void CboStates_Click(int index);

    QWidget* Back1 = nullptr;
    QWidget* Back2 = nullptr;
    QWidget* Back3 = nullptr;
    QComboBox* CboRegion = nullptr;
    QComboBox* CboStates = nullptr;
    QLineEdit* TxtCountry = nullptr;
    QLineEdit* TxtName = nullptr;
    QLabel* ImgFlag = nullptr;
    QLabel* ImgRegion = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* LbCountry = nullptr;
    QListWidget* LstData = nullptr;
    QRadioButton* OpStyle[4] = {};  // 1 Keno, 2 Lotto, 3 Powerball

protected:
    void runStep(int step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLocationPanel();
    void buildNamePanel();
    void buildTypePanel();
    void setCaptions();
    void setStateListLook(bool enabled);
    void acceptLocation();
    void acceptName();
    void acceptType();
    bool refuseEmpty(QLineEdit* box, int labelText);

    QLabel* captions_[6] = {};  // 866, 870, 869, 871, 875, 872
    bool filling_ = false;
};
