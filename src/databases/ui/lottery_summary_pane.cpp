#include "databases/ui/lottery_summary_pane.h"

#include "core/app_state.h"
#include "core/ui/info_pane.h"
#include "databases/lottery_summary.h"

namespace {

void PaintSummary(InfoPaneView& pane, const AppState& app, const LotteryHeader& header) {
    pane.setColumns(250, 3000, 75, 210);
    QList<InfoPaneView::Line> lines;
    for (const SummaryLine& line : LotterySummary(app, header))
        lines.append({line.label, line.value, LookColor::DarkBlue});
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
    default: break;
    }
}
