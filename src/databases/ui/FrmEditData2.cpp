/*
 * Builds one prize grid for the rows and one for the Keno triangle, fills and shows the one that
 * fits the lottery type, and collects its flags when step 1 runs. Showing and collecting both
 * switch on LotteryType, so a type added to one needs its case in the other. The flags travel in
 * draft_.header: the grid is filled from it and the choice is written back to it.
 */
#include "databases/ui/FrmEditData2.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"

FrmEditData2::FrmEditData2(AppState& app, const LotteryDraft& draft, QWidget* parent)
    : WizardWindow(app, draft, QStringLiteral("FrmEditData2"), 6825, 4035, false, parent) {
    setWindowTitle(LoadText(app_, 1154));
    setHeading(864);
    Back1 = new PrizeStructureGrid(app_, PrizeStructureGrid::Kind::Rows, this);
    Back1->setObjectName(QStringLiteral("Back1"));
    addPanel(Back1);
    Back2 = new PrizeStructureGrid(app_, PrizeStructureGrid::Kind::Keno, this);
    Back2->setObjectName(QStringLiteral("Back2"));
    addPanel(Back2);
    CentreForm(this);
    ShowPrizeStructure();
}

void FrmEditData2::ShowPrizeStructure() {
    ScratchByte = 1;
    const LotteryHeader& h = draft_.header;
    PrizeStructureGrid* shown = nullptr;
    switch (h.LotteryType) {
    case 1:
        Back2->setKenoCells(KenoEditorCells(h.KenoPrizeFlags, h.MinPlay, h.MaxPlay));
        shown = Back2;
        break;
    case 2:
    case 3: {
        const bool lotto = h.LotteryType == 2;
        Back1->setRowTexts(LoadText(app_, lotto ? 1201 : 1202), LoadText(app_, lotto ? 1203 : 1204),
                           LoadText(app_, 1006) + QString::number(h.BallsDrawn));
        // The first argument is fixed for the regular flags but follows ExtraBallCount for the
        // extra ones, the same condition that RowPrizeRefusal receives later.
        Back1->setRowCells(PrizeRowCells(true, h.BallsDrawn, h.RegularPrizeFlags),
                           PrizeRowCells(h.ExtraBallCount > 0, h.BallsDrawn, h.ExtraPrizeFlags));
        shown = Back1;
        break;
    }
    default: break;
    }
    if (!shown)
        return;
    showPanel(shown);
    // The first cell found that accepts strong focus gets the keyboard; the search then stops.
    for (PrizeStructureCell* cell : shown->findChildren<PrizeStructureCell*>())
        if (cell->focusPolicy() == Qt::StrongFocus) {
            cell->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void FrmEditData2::runStep(int step) {
    if (step == 1)
        CollectPrizeFlags();
}

void FrmEditData2::CollectPrizeFlags() {
    LotteryHeader& h = draft_.header;
    std::optional<int> message;
    switch (h.LotteryType) {
    case 1:
        h.KenoPrizeFlags = Back2->kenoFlags();
        message = KenoPrizeRefusal(h.KenoPrizeFlags);
        break;
    case 2:
    case 3:
        h.RegularPrizeFlags = Back1->regularFlags();
        h.ExtraPrizeFlags = Back1->extraFlags();
        message = RowPrizeRefusal(h.LotteryType, h.RegularPrizeFlags, h.ExtraPrizeFlags, h.ExtraBallCount > 0);
        break;
    default: break;
    }
    // The flags are already in the draft when they are refused; the next attempt overwrites them.
    // Only a pass without a message reaches finish().
    if (message) {
        ShowMessage(app_, *message);
        refuse();
        return;
    }
    finish();
}
