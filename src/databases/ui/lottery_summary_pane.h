#pragma once

class InfoPaneView;
struct AppState;
struct LotteryHeader;

// The summary of a lottery painted on an information pane (the Backgrnd of the last window of
// the new-database wizard and of the lottery-information editor): its eleven lines, labels in
// black at 250 twips, values in dark blue at 3000, from 75 twips down in steps of 210; the pane
// is cleared first. The pane's text is also its accessible description.
void PrintKenoInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header);
void PrintLottoInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header);
void PrintPowerballInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header);
// The painter of the lottery's type.
void PrintLotteryInfo(InfoPaneView& pane, const AppState& app, const LotteryHeader& header);
// The width in pixels that the summary of the header needs on the pane, in the pane's font.
int LotterySummaryWidth(const InfoPaneView& pane, const AppState& app, const LotteryHeader& header);
