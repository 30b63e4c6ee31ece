#pragma once

#include "pools/ui/pool_chooser.h"

// The bet pool chooser: the bet pools (*.bpl) of the Pool folder, the summary of the one chosen
// (read into the current bet pool), and Delete, Print, Rename and Load. Load hands the pool on
// (windowResult: DialogCancelled clear; the wheel paths emptied); closed any other way
// DialogCancelled stays set.
class FrmBPSelect : public PoolChooser {
    Q_OBJECT
public:
    FrmBPSelect(AppState& app, QWidget* parent = nullptr);

    void FillBetPoolList();
    void ShowBetPoolSummary();
    void ClearBetPoolSummary();
    void RefreshBetPoolList() { refreshList(); }

protected:
    QString extension() const override { return QStringLiteral(".bpl"); }
    int recordLength() const override;
    QString& chosenPath() override;
    void readChosen() override;
    void showSummary() override { ShowBetPoolSummary(); }
    void clearSummary() override { ClearBetPoolSummary(); }
    void printChosen() override;
    void handBack() override;
    int hintOf(int command) const override { return 21552 + command; }
    int listHint() const override { return 21551; }
};
