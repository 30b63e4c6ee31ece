/*
 * Supplies the Powerball parts of the shared parameter window: four number boxes, their check and
 * two sets of prize rows. The row cells follow BallsDrawn in draft_.header, and the chosen flags
 * go back into the same header.
 */
#include "databases/ui/FrmNewData4.h"

#include "core/texts.h"

#include <QLabel>
#include <QLineEdit>

FrmNewData4::FrmNewData4(AppState& app, const LotteryDraft& draft, QWidget* parent)
    : ParameterWindow(app, draft, QStringLiteral("FrmNewData4"), PrizeStructureGrid::Kind::Rows,
                      {{"TxtNum", 675, 495, 905, 951, 2, false, "5"},
                       {"TxtMax", 675, 1350, 902, 903, 2, false, "45"},
                       {"TxtPMin", 3690, 495, 1052, 909, 2, false, "1"},
                       {"TxtPMax", 3690, 1350, 1051, 903, 2, false, "45"}},
                      parent) {
    TxtNum = boxes.at(0);
    TxtMax = boxes.at(1);
    TxtPMin = boxes.at(2);
    TxtPMax = boxes.at(3);
    // The highest Powerball before the lowest, as Enter moves on.
    setBoxOrder({TxtNum, TxtMax, TxtPMax, TxtPMin});
    Back2->setRowTexts(LoadText(app_, 1054), LoadText(app_, 1053), QString());
}

std::optional<ParameterRefusal> FrmNewData4::checkParameters(const QStringList& texts) {
    return CheckPowerballParameters(app_, texts, draft_.header);
}

void FrmNewData4::enableCells() {
    const int balls = draft_.header.BallsDrawn;
    // Both sets of rows get the same cells, with no condition on an extra ball count as on the
    // Lotto page.
    Back2->setRowCells(PrizeRowCells(true, balls), PrizeRowCells(true, balls));
    Back2->LbRegularEnd->setText(LoadText(app_, 1006) + QString::number(balls));
}

std::optional<int> FrmNewData4::collectFlags() {
    // Both flag strings are stored before the check, so a refused choice stays in the draft and
    // the next attempt overwrites it.
    draft_.header.RegularPrizeFlags = Back2->regularFlags();
    draft_.header.ExtraPrizeFlags = Back2->extraFlags();
    return RowPrizeRefusal(3, draft_.header.RegularPrizeFlags, draft_.header.ExtraPrizeFlags, true);
}
