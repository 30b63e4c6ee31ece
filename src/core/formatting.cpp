/*
 * Turns numbers and dates into text by pattern, reads numbers back from text, and rounds doubles
 * to whole numbers. A number to be shown is first reduced to decimal digits by roundedDigits;
 * FormatNumber then lays those digits out with padding, grouping and sign. The typed and plain
 * readers both end in ParseNumber, which does the conversion to a double. Nothing is kept between
 * calls: the marks come from the caller or from Qt's default locale.
 */
#include "core/formatting.h"

#include "platform/runtime_error.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// The value's decimal digits rounded to `decimals` places, halves away from zero, taken from its
// shortest exact decimal form (15 significant digits), so that 2.675 rounds as written.
// Returns the integer digits and the decimal digits, without sign.
struct Digits {
    // Empty when the integer part is zero, so a pattern of # alone shows nothing for 0.
    QString integer;
    // Exactly `decimals` digits, trailing zeros included; FormatNumber drops those the pattern
    // does not force.
    QString fraction;
    bool negative = false;
};

// Example: 2.675 with 2 decimals gives the mantissa 267500000000000 and exponent 0; keep is 3, the
// digit there is 5, so 267 becomes 268 and splits into 2 and 68.
Digits roundedDigits(double value, int decimals) {
    Digits result;
    // Follows the value before rounding; FormatNumber decides whether the sign is shown.
    result.negative = value < 0;
    // 'e' with 14 decimals: 15 significant digits, as the old run-time printed doubles.
    const QString text = QString::number(std::fabs(value), 'e', 14);
    const int e = text.indexOf(QLatin1Char('e'));
    const QString mantissa = text.left(e).remove(QLatin1Char('.'));
    const int exponent = text.mid(e + 1).toInt();
    // mantissa digits d0 d1 ... with the decimal point after d(exponent).
    QString digits = mantissa;
    int pointPosition = exponent + 1;  // digits before the point
    // A value below 1 gets leading zeros until one digit stands before the point: 0.05 has
    // exponent -2, so two zeros are prepended, giving 005.
    if (pointPosition <= 0) {
        digits.prepend(QString(-pointPosition + 1, QLatin1Char('0')));
        pointPosition = 1;
    }
    // The digit at index keep decides the rounding, so it must exist: 1e15 without decimals has 15
    // digits here and needs 17.
    const int keep = pointPosition + decimals;
    if (digits.size() < keep + 1)
        digits += QString(keep + 1 - digits.size(), QLatin1Char('0'));
    const bool roundUp = digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    // The carry runs left through the nines; when it passes the front, a 1 is prepended and the
    // point moves: 9.99 with 1 decimal goes from 99 to 00 to 100, split into 10 and 0.
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPosition;
        }
    }
    result.integer = digits.left(pointPosition);
    result.fraction = digits.mid(pointPosition);
    while (result.integer.size() > 1 && result.integer.startsWith(QLatin1Char('0')))
        result.integer.remove(0, 1);
    if (result.integer == QLatin1String("0"))
        result.integer.clear();
    return result;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

}  // namespace

QString FormatNumber(double value, const QString& pattern, QChar decimalMark, QChar groupMark) {
    // Infinity and NaN have no digits to lay out, so the pattern is not applied to them.
    if (!std::isfinite(value))
        return QString::number(value);
    // The placeholders: from the first to the last "0", "#", "," or "." that touches a digit.
    int first = -1;
    int last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern.at(i))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    const int pointIndex = pattern.indexOf(QLatin1Char('.'));
    // The point widens the range, so that patterns such as .00 and 0. keep it in the body.
    if (pointIndex >= 0) {
        if (first < 0 || pointIndex < first)
            first = pointIndex;
        if (pointIndex > last)
            last = pointIndex;
    }
    if (first < 0)
        return pattern;  // no number in it

    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const int bodyPoint = body.indexOf(QLatin1Char('.'));
    const QString integerPart = bodyPoint >= 0 ? body.left(bodyPoint) : body;
    const QString fractionPart = bodyPoint >= 0 ? body.mid(bodyPoint + 1) : QString();

    const bool grouped = integerPart.contains(QLatin1Char(','));
    const int zeroIndex = integerPart.indexOf(QLatin1Char('0'));
    int minimumInteger = 0;
    // Each placeholder from the first 0 on is mandatory, # included: #,##0 asks for 1 digit, 0##
    // for 3.
    if (zeroIndex >= 0)
        for (int i = zeroIndex; i < integerPart.size(); ++i)
            if (isPlaceholder(integerPart.at(i)))
                ++minimumInteger;
    int decimals = 0;
    int forcedDecimals = 0;
    for (int i = 0; i < fractionPart.size(); ++i) {
        if (isPlaceholder(fractionPart.at(i))) {
            ++decimals;
            // A # before a later 0 is forced too: 0.0## allows 3 decimals and forces 1, 0.#0
            // allows 2 and forces 2.
            if (fractionPart.at(i) == QLatin1Char('0'))
                forcedDecimals = decimals;
        }
    }

    // Scaled before rounding, so the decimals apply to the percentage: 0.125 with 0% becomes 12.5
    // and shows 13%.
    if (pattern.contains(QLatin1Char('%')))
        value *= 100;
    Digits digits = roundedDigits(value, decimals);

    QString integer = digits.integer;
    if (integer.size() < minimumInteger)
        integer.prepend(QString(minimumInteger - integer.size(), QLatin1Char('0')));
    // Grouping follows the zero padding, so padded zeros are grouped as well: 5 with 0,000 becomes
    // 0005, then 0,005.
    if (grouped && integer.size() > 3) {
        QString withGroups;
        for (int i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0)
                withGroups += groupMark;
            withGroups += integer.at(i);
        }
        integer = withGroups;
    }
    QString fraction = digits.fraction;
    // 1.5 with 0.0## arrives as 500 and ends as 5; 1 keeps a single 0.
    while (fraction.size() > forcedDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    // Judged on the rounded digits, so -0.001 with 0.00 shows 0.00 without a sign.
    const bool allZero = digits.integer.isEmpty() && !fraction.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString number = integer;
    // The mark depends on the pattern alone: 2 with 0.# shows 2 followed by the bare mark.
    if (bodyPoint >= 0)
        number += decimalMark + fraction;
    const bool negative = digits.negative && !allZero;
    return prefix + (negative ? QStringLiteral("-") : QString()) + number + suffix;
}

QString FormatNumber(double value, const QString& pattern) {
    return FormatNumber(value, pattern, SystemDecimalMark(), SystemGroupMark());
}

std::optional<double> ParseNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseTypedNumber(const QString& text, const QString& decimalMark) {
    // The program's own form is tried first, so 1.5 reads the same where the system's mark is a
    // comma.
    if (const std::optional<double> value = ParseNumber(text))
        return value;
    if (decimalMark.isEmpty())
        return std::nullopt;
    QString replaced = text;
    return ParseNumber(replaced.replace(decimalMark, QStringLiteral(".")));
}

std::optional<double> ParsePlainNumber(const QString& text, const QString& decimalMark) {
    const QString trimmed = text.trimmed();
    QString plain;
    int digits = 0;
    int marks = 0;
    // Testing each character against 0 to 9 refuses signs, exponents and the digits of other
    // scripts before ParseNumber could accept them.
    for (const QChar c : trimmed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
            plain += c;
        } else if (c == QLatin1Char('.') || (decimalMark.size() == 1 && c == decimalMark.at(0))) {
            ++marks;
            plain += QLatin1Char('.');
        } else {
            return std::nullopt;
        }
    }
    // Both kinds of mark share one count, so 1.2,3 is refused; so are an empty text and a mark
    // alone.
    if (digits == 0 || marks > 1)
        return std::nullopt;
    return ParseNumber(plain);
}

qint64 RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one.
    const double rounded = std::nearbyint(value);
    // Beyond the 64-bit range the conversion would be undefined: the nearest end stands for it.
    if (rounded >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    // Here the value lies within 9.2e18 of zero, below 2^63 (about 9.22e18), so the cast is
    // defined.
    return qint64(rounded);
}

int ToInteger16(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768
    // and overflows.
    if (rounded < -32768 || rounded > 32767)
        throw RuntimeError(RuntimeError::Overflow);
    return int(rounded);
}

int ToInteger32(double value) {
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    const double rounded = std::nearbyint(value);
    // A double holds both ends of a 32-bit int exactly, so the comparison loses nothing; it must
    // precede the cast, which is undefined out of range.
    if (rounded < double(std::numeric_limits<int>::min()) || rounded > double(std::numeric_limits<int>::max()))
        throw RuntimeError(RuntimeError::Overflow);
    return int(rounded);
}

// Only the first character of the locale's mark is used, with a point when it has none.
QChar SystemDecimalMark() {
    const QString mark = QLocale().decimalPoint();
    return mark.isEmpty() ? QLatin1Char('.') : mark.at(0);
}

QChar SystemGroupMark() {
    const QString mark = QLocale().groupSeparator();
    return mark.isEmpty() ? QLatin1Char(',') : mark.at(0);
}

namespace {
QString TwoDigitsOf(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
}

QLocale LanguageLocale(int language) {
    // Any index other than 1 gives English.
    return language == 1 ? QLocale(QLocale::French, QLocale::France) : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString FormatDate(const QDate& date, const QString& pattern, int language) {
    // The fixed forms call back with a full pattern, so this goes one level deep, and they
    // override the caller's language.
    if (pattern == QLatin1String("0"))
        return FormatDate(date, QStringLiteral("ddd, mmmm dd, yyyy"), 0);
    if (pattern == QLatin1String("1"))
        return FormatDate(date, QStringLiteral("ddd, dd mmmm, yyyy"), 1);

    const QLocale locale = LanguageLocale(language);
    QString text;
    qsizetype i = 0;
    while (i < pattern.size()) {
        // Case is ignored, so DD equals dd; the letters d, m and y can therefore not appear as
        // plain text in a pattern.
        const QChar c = pattern[i].toLower();
        if (c != QLatin1Char('d') && c != QLatin1Char('m') && c != QLatin1Char('y')) {
            text.append(pattern[i]);  // every other character, "/" included, as it stands
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        i += run;
        // A run longer than the longest token is read as several tokens.
        while (run > 0) {
            // Takes the longest token first: ddddd gives the full day name and then the day
            // number, yyy the two-digit year and then the day of the year.
            const qsizetype take = c == QLatin1Char('y') ? (run >= 4 ? 4 : run >= 2 ? 2 : 1) : qMin<qsizetype>(run, 4);
            run -= take;
            if (c == QLatin1Char('d')) {
                switch (take) {
                case 1: text.append(QString::number(date.day())); break;
                case 2: text.append(TwoDigitsOf(date.day())); break;
                // Both sides number the days from 1 for Monday to 7 for Sunday, so no shift is
                // needed.
                case 3: text.append(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)); break;
                default: text.append(locale.dayName(date.dayOfWeek(), QLocale::LongFormat)); break;
                }
            } else if (c == QLatin1Char('m')) {
                switch (take) {
                case 1: text.append(QString::number(date.month())); break;
                case 2: text.append(TwoDigitsOf(date.month())); break;
                case 3: text.append(locale.monthName(date.month(), QLocale::ShortFormat)); break;
                default: text.append(locale.monthName(date.month(), QLocale::LongFormat)); break;
                }
            } else {
                switch (take) {
                case 1: text.append(QString::number(date.dayOfYear())); break;
                // 2005 gives 5, padded to 05.
                case 2: text.append(TwoDigitsOf(date.year() % 100)); break;
                default: text.append(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))); break;
                }
            }
        }
    }
    return text;
}
