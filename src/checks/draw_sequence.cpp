/*
 * Matches every draw of a record unless the lottery is one the DrawSequence setting applies to.
 */
#include "checks/draw_sequence.h"

namespace {
constexpr int EveryDraw = 3;
}

bool DrawSequenceApplies(const LotteryHeader& lottery) { return lottery.LotteryType != 1 && lottery.DrawsPerDay == 2; }

int DrawSequenceInForce(const LotteryHeader& lottery, int setting) {
    return DrawSequenceApplies(lottery) ? setting : EveryDraw;
}
