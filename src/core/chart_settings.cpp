/*
 * Converts chart settings to their fixed-width string and back; parsing gives a full result or
 * none.
 */
#include "core/chart_settings.h"

std::optional<ChartSettings> ParseChartSettings(const QString& text, int barColours) {
    using namespace ChartSettingText;
    // One bar colour needs 1 + 8 * 2 = 17 characters, three need 33.
    if (barColours < 0 || text.size() != Length(barColours))
        return std::nullopt;
    // Checking digits first means the number conversion below never meets a sign or a space.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    ChartSettings settings;
    settings.style = text.at(0).unicode() - '0';
    if (settings.style < 1 || settings.style > 3)
        return std::nullopt;
    QList<quint32> colours;
    for (int i = 0; i <= barColours; ++i) {
        // Colour 0, the background, starts at position 1, the first bar at 9. Eight digits reach
        // 99999999, hence the limit.
        const qulonglong colour = text.mid(StyleLength + i * ColourLength, ColourLength).toULongLong();
        if (colour > HighestColour)
            return std::nullopt;
        colours << quint32(colour);
    }
    settings.background = colours.takeFirst();
    settings.bars = colours;
    return settings;
}

QString FormatChartSettings(const ChartSettings& settings) {
    QString text = QString::number(settings.style);
    const auto colour = [](quint32 value) {
        // 255 becomes 00000255.
        return QString::number(value).rightJustified(ChartSettingText::ColourLength, QLatin1Char('0'));
    };
    text += colour(settings.background);
    for (const quint32 bar : settings.bars)
        text += colour(bar);
    return text;
}
