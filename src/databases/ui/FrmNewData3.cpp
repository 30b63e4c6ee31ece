/*
 * Supplies the Lotto parts of the shared parameter window: three number boxes, their check and two
 * sets of prize rows. The rows depend on the ball counts in draft_.header, which is also where the
 * chosen flags are stored.
 */
#include "databases/ui/FrmNewData3.h"

#include "core/texts.h"

#include <QLabel>
#include <QLineEdit>

FrmNewData3::FrmNewData3(AppState& app, const LotteryDraft& draft, QWidget* parent)
    : ParameterWindow(app, draft, QStringLiteral("FrmNewData3"), PrizeStructureGrid::Kind::Rows,
                      {{"TxtNum", 810, 495, 905, 951, 1, false, "6"},
                       {"TxtMax", 810, 1350, 902, 903, 2, false, "49"},
                       {"TxtBonus", 3510, 495, 1001, 1002, 1, false, "1"}},
                      parent) {
    TxtNum = boxes.at(0);
    TxtMax = boxes.at(1);
    TxtBonus = boxes.at(2);
    setBoxOrder({TxtNum, TxtMax, TxtBonus});
    Back2->setRowTexts(LoadText(app_, 1004), LoadText(app_, 1003), QString());
}

std::optional<ParameterRefusal> FrmNewData3::checkParameters(const QStringList& texts) {
    return CheckLottoParameters(app_, texts, draft_.header);
}

void FrmNewData3::enableCells() {
    const LotteryHeader& h = draft_.header;
    // The second set of rows depends on there being bonus balls: with ExtraBallCount 0 its cells
    // are asked for with false, while the first set is asked for with true.
    Back2->setRowCells(PrizeRowCells(true, h.BallsDrawn), PrizeRowCells(h.ExtraBallCount > 0, h.BallsDrawn));
    Back2->LbRegularEnd->setText(LoadText(app_, 1006) + QString::number(h.BallsDrawn));
}

std::optional<int> FrmNewData3::collectFlags() {
    // The flags stay as chosen even when a message refuses them.
    draft_.header.RegularPrizeFlags = Back2->regularFlags();
    draft_.header.ExtraPrizeFlags = Back2->extraFlags();
    // The last argument repeats the condition used in enableCells; the two must stay alike.
    return RowPrizeRefusal(2, draft_.header.RegularPrizeFlags, draft_.header.ExtraPrizeFlags,
                           draft_.header.ExtraBallCount > 0);
}
