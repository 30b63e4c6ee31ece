#pragma once

#include "databases/ui/prize_grid.h"
#include "databases/ui/wizard_window.h"

// The second window of the lottery-information editor: the prize structure of the lottery,
// shown with its current flags on the rows (Lotto, Powerball; `Back1`) or the Keno triangle
// (`Back2`). Next hands the flags chosen on to the draw days.
class FrmEditData2 : public WizardWindow {
    Q_OBJECT
public:
    FrmEditData2(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr);

    PrizeStructureGrid* Back1 = nullptr;
    PrizeStructureGrid* Back2 = nullptr;

protected:
    void runStep(int step) override;

private:
    void ShowPrizeStructure();
    void CollectPrizeFlags();
};
