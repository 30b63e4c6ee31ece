/*
 * Paints the summary of a lottery header on an information pane and works out how wide that pane
 * must be. The painters for the three lottery types all end in PaintSummary, and both the painting
 * and the width take the value column from ValueColumn, so they agree on where the values start.
 */
#include "databases/ui/lottery_summary_pane.h"

#include "core/app_state.h"
#include "core/ui/info_pane.h"
#include "platform/ui/screen_units.h"
#include "databases/lottery_summary.h"

#include <QFontMetrics>

namespace {

constexpr int kLabelX = 250;
constexpr int kValueX = 3000;
constexpr int kMargin = 90;

// Values at 3000 twips, or just after the widest label where the user's font needs more.
int ValueColumn(const QFontMetrics& metrics, const QList<SummaryLine>& lines) {
    int widest = 0;
    for (const SummaryLine& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line.label));
    // Label widths arrive in pixels and the column is in twips. A widest label of 2000 twips gives
    // 2340, so 3000 stands; one of 2900 gives 3240, which wins.
    return qMax(kValueX, kLabelX + PixelsToTwips(widest) + kMargin);
}

void PaintSummary(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    const QList<SummaryLine> summary = LotterySummary(app, header);
    QList<InfoPaneView::Line> lines;
    for (const SummaryLine& line : summary)
        lines.append({line.label, line.value, LookColor::DarkBlue});
    pane.setColumns(kLabelX, ValueColumn(QFontMetrics(pane.font()), summary), 75, 210);
    pane.setLines(lines);
}

}  // namespace

void PrintKenoInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    PaintSummary(pane, app, header);
}

void PrintLottoInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    PaintSummary(pane, app, header);
}

void PrintPowerballInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    PaintSummary(pane, app, header);
}

void PrintLotteryInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    switch (header.LotteryType) {
    case 1: PrintKenoInfo(pane, app, header); break;
    case 2: PrintLottoInfo(pane, app, header); break;
    case 3: PrintPowerballInfo(pane, app, header); break;
    // Another type leaves the pane as it was, not even cleared.
    default: break;
    }
}

int LotterySummaryWidth(const InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    const QFontMetrics metrics(pane.font());
    const QList<SummaryLine> summary = LotterySummary(app, header);
    int widest = 0;
    for (const SummaryLine& line : summary)
        widest = qMax(widest, metrics.horizontalAdvance(line.value));
    // Only the column and right margin are converted: widest is already in pixels.
    return TwipsToPixels(ValueColumn(metrics, summary) + kMargin) + widest;
}
