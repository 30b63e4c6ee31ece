#pragma once

#include "core/app_state.h"
#include "pools/bet_pool_file.h"

#include <QStringList>

// Which bet pools the bet pool check offers: those of the loaded lottery's type whose setup the
// check can match against its draws.
//  - Keno: numbers per set within MinPlay..MaxPlay, the same highest number;
//  - Lotto: at least BallsDrawn numbers per set, the same highest number;
//  - Powerball: as Lotto, the same lowest Powerball and a highest Powerball no larger.
bool BetPoolFitsLottery(const BetPoolHeader& header, const LotteryHeader& lottery);

// The file names (with ".bpl") of the pools of folder that fit the loaded lottery, in the
// folder's order. A file whose header cannot be read is left out; the list goes on past it.
QStringList FittingBetPoolFiles(AppState& app, const QString& folder);
