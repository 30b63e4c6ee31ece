/*
 * Converts a wheel pool player's typed entries into their stored form, and stored players and
 * wagers into the texts the windows show. The wager rule is StoredWheelWager's own, so the entry
 * check and the file encoder agree.
 */
#include "pools/wheel_player_entry.h"

#include "core/formatting.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/wheel_pool_file.h"

#include <QLocale>

WheelWagerReading ReadWheelWager(const AppState& app, const QString& text) {
    WheelWagerReading reading;
    try {
        reading.stored = StoredWheelWager(app, text);
    } catch (const RuntimeError&) {
        // A text that is no number and one over ten characters end alike: stored stays empty.
        reading.message = 10065;
    }
    return reading;
}

QString StoredWheelPlayerName(const QString& typed, bool format) {
    return format ? FormatPlayerName(typed) : typed.trimmed();
}

int FindWheelPlayer(const CurrentPool& pool, const QString& storedName) {
    for (int i = 0; i < pool.PlayerNames.size(); ++i)
        if (pool.PlayerNames.at(i).compare(storedName, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString WheelPlayerLine(const CurrentPool& pool, int player) {
    const int i = player - 1;
    return (pool.PlayerStatus.value(i) == 1 ? QStringLiteral("(+) ") : QStringLiteral("(-) ")) + pool.PlayerNames.value(i);
}

QString WheelWagerBoxText(const AppState& app, double wager) {
    QString text = QString::number(wager, 'f', QLocale::FloatingPointShortest);
    // QString::number writes a point whatever the locale, so "2,5" comes only from this
    // replacement.
    if (app.settings.DecimalSeparator == QLatin1String(","))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString WheelWagerTotalText(const AppState& app, double total) {
    static const char* const patterns[] = {"###,###,###", "###,###,##0.0", "###,###,##0.00", "###,###,##0.000"};
    // The index is clamped: a setting of 7 gives three decimals, -1 gives none.
    return FormatNumber(total, QLatin1String(patterns[qBound(0, app.settings.DecimalPlaces, 3)]));
}
