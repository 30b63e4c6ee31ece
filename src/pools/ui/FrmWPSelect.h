#pragma once

#include "pools/ui/pool_chooser.h"

// The wheel pool chooser: the wheel pools (*.wpl) of the Pool folder, the summary of the one
// chosen (read into the current wheel pool), and Create, Delete, Print, Rename and Load. Opening
// it forgets the current wheel file and wheel pool; a click on a pool forgets the current bet pool
// and makes the wheel pool current. Load hands it on (windowResult: DialogCancelled clear); closed
// any other way DialogCancelled stays set.
// It comes before the wheel pool windows of mnu1d2a to mnu1d2c, on PoolChooser with a Create
// button first (withCreate; the hooks noChoiceMessage, createFile, beforeChoice). Create makes the
// new 41-byte pool with exclusive create (CreateBetPoolFile on NewWheelPoolContent); the pool
// printout is asked of the factory as Windows::FrmPrintPool, as the bet pool chooser does.
class FrmWPSelect : public PoolChooser {
    Q_OBJECT
public:
    // The buttons, by index.
    enum Button { ImgCreate = 0, ImgDelete = 1, ImgPrint = 2, ImgRename = 3, ImgLoad = 4 };

    FrmWPSelect(AppState& app, QWidget* parent = nullptr);

    QListWidget* LstWheel = nullptr;  // the list of pools (the base's LstPool)
    QLabel* Label2 = nullptr;         // its heading

    void FillWheelPoolList();
    void RefreshWheelPoolList();
    void ShowWheelPoolSummary();
    void ClearWheelPoolSummary();
    void CreateWheelPool();

protected:
    QString extension() const override { return QStringLiteral(".wpl"); }
    int recordLength() const override;
    QString& chosenPath() override;
    void readChosen() override;
    void showSummary() override { ShowWheelPoolSummary(); }
    void clearSummary() override { ClearWheelPoolSummary(); }
    void printChosen() override;
    void handBack() override {}
    int hintOf(int index) const override { return 22651 + index; }
    int listHint() const override { return 22656; }
    int noChoiceMessage() const override { return 10015; }
    void createFile() override { CreateWheelPool(); }
    void beforeChoice() override;
};
