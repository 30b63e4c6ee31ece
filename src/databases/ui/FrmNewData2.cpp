/*
 * Supplies the Keno parts of the shared parameter window: four number boxes, their check and a
 * prize triangle. Check, cell range and flags all work on draft_.header.
 */
#include "databases/ui/FrmNewData2.h"

#include <QLineEdit>

FrmNewData2::FrmNewData2(AppState& app, const LotteryDraft& draft, QWidget* parent)
    : ParameterWindow(app, draft, QStringLiteral("FrmNewData2"), PrizeStructureGrid::Kind::Keno,
                      {{"TxtNum", 855, 495, 905, 904, 2, false, "20"},
                       {"TxtMax", 855, 1350, 902, 903, 2, false, "70"},
                       {"TxtPMin", 4095, 495, 908, 909, 2, true, "2"},
                       {"TxtPMax", 4095, 1350, 907, 906, 2, true, "10"}},
                      parent) {
    // The indexes follow the order of the list given to the base constructor, so moving an entry
    // there means changing them here too.
    TxtNum = boxes.at(0);
    TxtMax = boxes.at(1);
    TxtPMin = boxes.at(2);
    TxtPMax = boxes.at(3);
    // The maximum before the minimum, as Enter moves on.
    setBoxOrder({TxtNum, TxtMax, TxtPMax, TxtPMin});
}

std::optional<ParameterRefusal> FrmNewData2::checkParameters(const QStringList& texts) {
    return CheckKenoParameters(app_, texts, draft_.header);
}

void FrmNewData2::enableCells() { Back2->setKenoCells(KenoWizardCells(draft_.header.MinPlay, draft_.header.MaxPlay)); }

std::optional<int> FrmNewData2::collectFlags() {
    const QString flags = Back2->kenoFlags();
    // A refusal returns before the assignment, so the draft keeps the flags it had until a choice
    // passes.
    if (const std::optional<int> message = KenoPrizeRefusal(flags))
        return message;
    draft_.header.KenoPrizeFlags = flags;
    return std::nullopt;
}
