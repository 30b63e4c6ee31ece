/*
 * Builds the label and value lines that describe a lottery. LotterySummary chooses the seventh and
 * eighth lines by type: the betting limits for Keno, otherwise two prize texts that both come from
 * DescribePrizes and differ only in their closing mark. The type line is composed by GetStyle.
 */
#include "databases/lottery_summary.h"

#include "core/app_state.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "databases/lottery_style.h"

namespace {

// The position of a flag is the count matched: with 6 balls drawn, flags "0001100000" and the
// regular closing mark give "{3/6} {4/6}".
QString DescribePrizes(const QString& flags, int ballsDrawn, const QString& close) {
    QString text;
    // The size test lets a flag text shorter than ten, even an empty one, pass without reading
    // beyond its end.
    for (int i = 0; i < 10 && i < flags.size(); ++i)
        if (flags.at(i) == QLatin1Char('1'))
            text += QLatin1Char('{') + QString::number(i) + QLatin1Char('/') + QString::number(ballsDrawn) + close;
    return text.trimmed();
}

}  // namespace

QString DescribeRegularPrizes(const QString& flags, int ballsDrawn) {
    return DescribePrizes(flags, ballsDrawn, QStringLiteral("} "));
}

QString DescribeExtraPrizes(const QString& flags, int ballsDrawn) {
    return DescribePrizes(flags, ballsDrawn, QStringLiteral("+} "));
}

QList<SummaryLine> LotterySummary(const AppState& app, const LotteryHeader& h) {
    const bool keno = h.LotteryType == 1;
    QString seventh, eighth;
    int seventhLabel = Txt(1111), eighthLabel = Txt(1112);
    if (keno) {
        seventhLabel = Txt(1104);
        eighthLabel = Txt(1105);
        seventh = QString::number(h.MinPlay);
        eighth = QString::number(h.MaxPlay);
    } else {
        seventh = DescribeRegularPrizes(h.RegularPrizeFlags, h.BallsDrawn);
        // A Lotto without bonus balls has no extra prize, whatever its flags say.
        eighth = h.LotteryType == 2 && h.ExtraBallCount <= 0 ? LoadText(app, 1113)
                                                             : DescribeExtraPrizes(h.ExtraPrizeFlags, h.BallsDrawn);
    }
    return {
        {LoadText(app, 758), h.CountryName},
        {LoadText(app, 759), h.StateName},
        {LoadText(app, 760), h.LotteryName},
        {LoadText(app, 761), GetStyle(app, h)},
        {LoadText(app, 1102), QString::number(h.BallsDrawn)},
        {LoadText(app, 1103), QString::number(h.HighestNumber)},
        {LoadText(app, seventhLabel), seventh},
        {LoadText(app, eighthLabel), eighth},
        {LoadText(app, 1106), QString::number(h.DrawsPerDay)},
        {LoadText(app, 1107), DescribeDrawDays(app, h.DrawDays)},
        {LoadText(app, 1109), h.LotteryComments},
    };
}
