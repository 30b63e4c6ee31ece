/*
 * Checks a row of number texts box by box, and looks for a repeated number only once each box has
 * passed by itself. The result is a message number with the box to focus, or the numbers as
 * two-digit texts in ascending order.
 */
#include "pools/number_boxes.h"

#include <algorithm>

namespace {

// A box's whole number, or -1 when it holds anything but digits.
int boxValue(const QString& text) {
    // At most four digits keeps toInt within range; a longer text gives -1 and is reported as out
    // of range.
    if (text.isEmpty() || text.size() > 4 || !IsDigitsText(text))
        return -1;
    return text.toInt();
}

QString two(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

NumberBoxCheck CheckNumberBoxes(const QStringList& texts, const NumberBoxRule& rule) {
    NumberBoxCheck check;
    QStringList numbers;
    for (int i = 1; i <= texts.size(); ++i) {
        const QString text = texts.at(i - 1).trimmed();
        if (text.isEmpty()) {
            check.message = 10056;
            check.focusBox = i;
            return check;
        }
        const int value = boxValue(text);
        // Must stand before the range test, which would otherwise report the zero as 10023.
        if (value == 0 && rule.zero == ZeroRule::Refused) {
            check.message = 10101;
            check.focusBox = i;
            return check;
        }
        if (value < 1 || value > rule.highest) {
            check.message = 10023;
            check.low = QStringLiteral("1");
            check.high = QString::number(rule.highest);
            check.focusBox = i;
            return check;
        }
        numbers << two(value);
    }
    QStringList sorted = numbers;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (int i = 1; i < sorted.size(); ++i) {
        // Equal numbers are neighbours after the sort, so the smallest repeated one is reported:
        // 09, 03, 09, 03 gives 03 and box 4.
        if (sorted[i] == sorted[i - 1]) {
            check.message = 10057;
            check.focusBox = int(numbers.lastIndexOf(sorted[i])) + 1;
            return check;
        }
    }
    check.sortedNumbers = sorted;
    check.ok = true;
    return check;
}

bool IsDigitsText(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString TwoDigits(const QString& text) {
    if (text.isEmpty() || text.size() >= 2)
        return text;
    return QLatin1Char('0') + text;
}
