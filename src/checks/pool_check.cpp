/*
 * Picks the bet pools whose header agrees with the loaded lottery. Each header is read inside its
 * own try block, so a file that fails is left out and the search goes on.
 */
#include "checks/pool_check.h"

#include "core/file_names.h"
#include "platform/runtime_error.h"

bool BetPoolFitsLottery(const BetPoolHeader& header, const LotteryHeader& lottery) {
    if (header.LotteryType != lottery.LotteryType || header.HighestNumber != lottery.HighestNumber)
        return false;
    switch (lottery.LotteryType) {
    case 1:
        return header.NumbersPerPlay >= lottery.MinPlay && header.NumbersPerPlay <= lottery.MaxPlay;
    case 2:
        return header.NumbersPerPlay >= lottery.BallsDrawn;
    case 3:
        return header.NumbersPerPlay >= lottery.BallsDrawn && header.PowerballLowest == lottery.PowerballLowest &&
               header.PowerballHighest <= lottery.PowerballHighest;
    // An unknown lottery type fits no pool.
    default:
        return false;
    }
}

QStringList FittingBetPoolFiles(AppState& app, const QString& folder) {
    QStringList fitting;
    for (const QString& name : PoolFileNames(folder, QStringLiteral("*.bpl"))) {
        try {
            // Folder and name are joined as they are, so folder has to end with a separator.
            if (BetPoolFitsLottery(ReadBetPoolHeader(app, folder + name), app.lottery))
                fitting << name;
        } catch (const RuntimeError&) {
            // A damaged header: not a pool of this lottery as far as anyone can tell.
        }
    }
    return fitting;
}
