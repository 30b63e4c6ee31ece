/*
 * Turns a lottery's type and a packed draw date into display text in the current language, with a
 * fallback text for a date that cannot be unpacked.
 */
#include "databases/lottery_style.h"

#include "core/app_state.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

QString GetStyle(const AppState& app, const LotteryHeader& header) {
    switch (header.LotteryType) {
    case 1: return LoadText(app, 752) + QString::number(header.BallsDrawn);
    case 2:
        // A count of 0 ends the text with 755, any other count with 756.
        return LoadText(app, 753) + QString::number(header.BallsDrawn) + LoadText(app, 754) +
               QString::number(header.HighestNumber) + LoadText(app, header.ExtraBallCount != 0 ? 756 : 755);
    case 3: return LoadText(app, 757) + QString::number(header.BallsDrawn);
    default: return QString();
    }
}

QString LongDrawDate(const AppState& app, const QByteArray& code) {
    try {
        return FormatPackedDate(code, QString::number(app.settings.LanguageIndex));
    } catch (const RuntimeError&) {
        return LoadText(app, 751);
    }
}
