#pragma once

#include <QList>
#include <QString>
#include <optional>

// The chart setting strings of the statistics ("Stats1Setup" to "Stats5Setup"): a style digit
// (1 Regular, 2 Emboss, 3 T-Shape), then colours &H00BBGGRR in decimal with eight digits each:
// the chart's background, then its bar colours (three for the frequency chart: top ten, bottom
// ten, all others; one for the other charts).
// A damaged string counts as missing when the settings load (its default is stored), and
// SetSetting refuses one.
struct ChartSettings {
    int style = 1;
    quint32 background = 0xFFFFFF;
    QList<quint32> bars;

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

namespace ChartSettingText {
constexpr int StyleLength = 1;
constexpr int ColourLength = 8;
constexpr quint32 HighestColour = 16777215;
constexpr quint32 GreyBackground = 12632256;  // the windows' grey, behind Emboss and T-Shape bars
// The length of a string with this many bar colours.
constexpr int Length(int barColours) { return StyleLength + ColourLength * (1 + barColours); }
}  // namespace ChartSettingText

// The settings of a string of barColours bar colours; none when its length is not the layout's,
// a character is not a digit, the style is not 1 to 3 or a colour is above &HFFFFFF.
std::optional<ChartSettings> ParseChartSettings(const QString& text, int barColours);
// The string of the settings (colours with eight digits, zero-filled).
QString FormatChartSettings(const ChartSettings& settings);
