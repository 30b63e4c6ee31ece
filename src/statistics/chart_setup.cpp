/*
 * Reads and writes the five chart setting strings held in the app's settings, and gives the colour
 * palette its colours and cell places. ChartSettingsOf parses one string, CurrentChartSetup
 * gathers all five, and StoreChartSetup formats an edited copy back through SetSetting.
 * BarColourCount ties the two directions together, since parsing and storing both go by it.
 */
#include "statistics/chart_setup.h"

#include "statistics/statistics_sample.h"

namespace {

QString Settings::*FieldOf(Setting key) {
    switch (key) {
    case Setting::Stats1Setup: return &Settings::FrequencyChartSettings;
    case Setting::Stats2Setup: return &Settings::SkipChartSettings;
    case Setting::Stats3Setup: return &Settings::OddEvenChartSettings;
    case Setting::Stats4Setup: return &Settings::SizeChartSettings;
    default: return &Settings::SumChartSettings;
    }
}

constexpr quint32 kPalette[ColourPalette::Cells] = {
    0xFFFFFF, 0xC0C0C0, 0x808080, 0xE0E0E0, 0x404040, 0x000000, 0xC0C0FF, 0x8080FF,
    0x0000FF, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x80FFFF, 0x00FFFF, 0xC0FFC0,
    0x80FF80, 0x00FF00, 0xFFFFC0, 0xFFFF80, 0xFFFF00, 0xFFC0C0, 0xFF8080, 0xFF0000,
    0xFFC0FF, 0xFF80FF, 0xFF00FF, 0x0000C0, 0x000080, 0x000040, 0x0040C0, 0x004080,
    0x404080, 0x00C0C0, 0x008080, 0x004040, 0x00C000, 0x008000, 0x004000, 0xC0C000,
    0x808000, 0x404000, 0xC00000, 0x800000, 0x400000, 0xC000C0, 0x800080, 0x400040,
};

}  // namespace

int BarColourCount(Setting key) { return key == Setting::Stats1Setup ? 3 : 1; }

ChartSettings ChartSettingsOf(const AppState& app, Setting key) {
    if (const std::optional<ChartSettings> held = ParseChartSettings(app.settings.*FieldOf(key), BarColourCount(key)))
        return *held;
    // The default is dereferenced unchecked, so each key's defaultValue must parse with that key's
    // BarColourCount.
    return *ParseChartSettings(QLatin1String(SettingRow(key).defaultValue), BarColourCount(key));
}

ChartSetup CurrentChartSetup(const AppState& app) {
    ChartSetup setup;
    for (std::size_t i = 0; i < ChartSettingKeys.size(); ++i)
        setup.charts[i] = ChartSettingsOf(app, ChartSettingKeys[i]);
    setup.style = setup.charts[0].style;
    return setup;
}

void StoreChartSetup(AppState& app, const ChartSetup& setup) {
    const int style = setup.style >= 1 && setup.style <= 3 ? setup.style : 1;
    for (std::size_t i = 0; i < ChartSettingKeys.size(); ++i) {
        ChartSettings chart = setup.charts[i];
        // The one style replaces whatever each chart carried, so the next CurrentChartSetup, which
        // takes its style from the first chart alone, finds it.
        chart.style = style;
        if (style != 1)
            chart.background = ChartSettingText::GreyBackground;
        // Cuts or pads the colours to the count that ChartSettingsOf asks for when it parses the
        // string again.
        chart.bars.resize(BarColourCount(ChartSettingKeys[i]));
        SetSetting(app, ChartSettingKeys[i], FormatChartSettings(chart));
    }
}

void StoreDefaultChartSetup(AppState& app) {
    for (const Setting key : ChartSettingKeys)
        SetSetting(app, key, QLatin1String(SettingRow(key).defaultValue));
}

bool ExtraOptionEnabled(const LotteryHeader& lottery, int option) {
    const int fixed = DefaultExtraOption(lottery);
    // Only a default of Counted leaves a choice; any other default is the single option allowed.
    if (fixed == ExtraOption::Counted)
        return option == ExtraOption::Counted || option == ExtraOption::NotCounted;
    return option == fixed;
}

namespace ColourPalette {

quint32 ColourOf(int cell) { return cell >= 1 && cell <= Cells ? kPalette[cell - 1] : 0; }

QRect CellTwips(int cell) {
    // Cell 10 is in column 1, row 1 (both from 0), so it starts at 150 + 375 = 525 across and 150
    // + 330 = 480 down.
    const int column = (cell - 1) % 8, row = (cell - 1) / 8;
    return {150 + 375 * column, 150 + 330 * row, 300, 255};
}

QRect BorderTwips(int cell) {
    const QRect c = CellTwips(cell);
    return {c.left() - 30, c.top() - 30, 360, 315};
}

int CellOf(quint32 colour) {
    for (int k = 1; k <= Cells; ++k)
        if (kPalette[k - 1] == colour)
            return k;
    return 0;
}

}  // namespace ColourPalette
