#pragma once

#include <QList>
#include <QString>

struct AppState;
struct LotteryHeader;

// The prizes of a lottery as text: "{n/b} " for every count n of regular numbers matched (0 to 9)
// whose flag is "1", b being the balls drawn, trimmed; "+}" in place of "}" for the prizes won
// with the extra ball. Empty when no flag is set.
QString DescribeRegularPrizes(const QString& flags, int ballsDrawn);
QString DescribeExtraPrizes(const QString& flags, int ballsDrawn);

// One line of a lottery's summary: its label and its value (empty: the label stands alone).
struct SummaryLine {
    QString label;
    QString value;
};

// The eleven lines that sum up a lottery before its header is written, by its type, in the
// current language: country, state, name, type, balls drawn, highest number, then the bets
// (Keno) or the two prize structures (Lotto, Powerball), the draws per day, the draw days and the
// comments. Reads the header only.
QList<SummaryLine> LotterySummary(const AppState& app, const LotteryHeader& header);
