#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/settings.h"

#include <QList>
#include <QRect>
#include <array>

// The chart settings of the five statistics charts as the windows use them, and what the chart
// settings window stores.
// That window is Windows::FrmGraphSetup (argument the analysis's extra-numbers option, result
// GraphSetupResult); its colour boxes open Windows::FrmColor (argument the colour, result
// ColourChoice). Every analysis window reads its chart's settings here (ChartSettingsOf), never
// the strings itself.

// The five chart setting strings, in the order of their registry values Stats1Setup..Stats5Setup:
// frequency (three bar colours), skipping habit, odd and even, number size, sums (one each).
constexpr std::array<Setting, 5> ChartSettingKeys = {Setting::Stats1Setup, Setting::Stats2Setup, Setting::Stats3Setup,
                                                     Setting::Stats4Setup, Setting::Stats5Setup};
// The bar colours of a chart's string.
int BarColourCount(Setting key);

// The settings of a chart as held in memory; its default when the text in memory is damaged.
ChartSettings ChartSettingsOf(const AppState& app, Setting key);

// The chart settings window's choice: one style, and per chart its background and bar colours.
struct ChartSetup {
    int style = 1;
    std::array<ChartSettings, 5> charts;  // in the order of ChartSettingKeys
};
// The choice as the window opens: the style of the frequency chart, every chart's colours.
ChartSetup CurrentChartSetup(const AppState& app);
// "Use new settings": the style goes into all five strings; with Emboss and T-Shape each
// background is the windows' grey (12632256). The strings are stored and held in memory.
void StoreChartSetup(AppState& app, const ChartSetup& setup);
// "Use default values": the five default strings stored and held in memory.
void StoreDefaultChartSetup(AppState& app);

// Which extra-numbers options a lottery may choose: Keno only 3, Lotto without bonus balls only 2,
// any other 1 or 2.
bool ExtraOptionEnabled(const LotteryHeader& lottery, int option);

// The colour chooser's palette: 48 cells, eight to a row.
namespace ColourPalette {
constexpr int Cells = 48;
// The colour (&H00BBGGRR) of cell k (1..48).
quint32 ColourOf(int cell);
// Cell k's place in twips (300 x 255).
QRect CellTwips(int cell);
// The frame around cell k: 30 twips left of and above it, 360 x 315.
QRect BorderTwips(int cell);
// The first cell of the colour; 0 when the palette has no such colour.
int CellOf(quint32 colour);
}  // namespace ColourPalette
