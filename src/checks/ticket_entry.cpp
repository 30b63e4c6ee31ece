/*
 * Turns the typed boxes of a one-time ticket into sorted, packed numbers, or into the first
 * problem found, and draws random tickets. ValidateTicket reads the boxes in order, then looks for
 * repeats, and reads the Powerball only for lottery type 3, so one problem is reported at a time.
 */
#include "checks/ticket_entry.h"

#include "core/number_codes.h"
#include "platform/random_source.h"

#include <algorithm>

QString TwoDigitText(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

bool DigitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

ValidatedTicket ValidateTicket(const LotteryHeader& lottery, const QStringList& boxes, const QString& powerballBox) {
    ValidatedTicket ticket;
    QList<int> values;
    for (int j = 0; j < boxes.size(); ++j) {
        const QString text = boxes[j].trimmed();
        if (text.isEmpty()) {
            ticket.problem = {10056, {}, {}, j};
            return ticket;
        }
        bool ok = false;
        const int value = text.toInt(&ok);
        // toInt alone would accept a sign, so "+7" converts to 7; DigitsOnly refuses it.
        if (!ok || !DigitsOnly(text) || value < 1 || value > lottery.HighestNumber) {
            ticket.problem = {10023, QStringLiteral("1"), QString::number(lottery.HighestNumber), j};
            return ticket;
        }
        values << value;
    }
    QList<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted[i] != sorted[i + 1])
            continue;
        int box = 0;
        // Searching from the end finds the later box: 5, 9, 5 reports box 2, not 0. With several
        // repeated numbers the smallest is reported, as the sorted list meets it first.
        for (int j = int(values.size()) - 1; j >= 0; --j)
            if (values[j] == sorted[i]) {
                box = j;
                break;
            }
        ticket.problem = {10057, {}, {}, box};
        return ticket;
    }
    ticket.numbers = sorted;
    QString digits;
    // Two digits for each number keep the pairs aligned: 3 and 12 give "0312".
    for (const int n : sorted)
        digits += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    ticket.packed = PackNumbers(digits);
    if (lottery.LotteryType != 3)
        return ticket;
    const QString text = powerballBox.trimmed();
    if (text.isEmpty()) {
        ticket.problem = {10056, {}, {}, -1};
        return ticket;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // The test for 0 matters when PowerballLowest is itself 0.
    if (!ok || !DigitsOnly(text) || value == 0 || value < lottery.PowerballLowest || value > lottery.PowerballHighest) {
        ticket.problem = {10023, QString::number(lottery.PowerballLowest), QString::number(lottery.PowerballHighest), -1};
        return ticket;
    }
    ticket.powerball = PackNumbers(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    return ticket;
}

QList<int> RandomTicket(RandomSource& random, int highest, int count) {
    QList<int> remaining;
    for (int n = 1; n <= highest; ++n)
        remaining << n;
    QList<int> chosen;
    // Taking each number out of the pool rules out repeats; a count above highest ends with the
    // whole pool.
    for (int i = 0; i < count && !remaining.isEmpty(); ++i)
        chosen << remaining.takeAt(random.uniform(0, int(remaining.size()) - 1));
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

int RandomPowerball(RandomSource& random, int lowest, int highest) {
    return random.uniform(std::max(1, lowest), highest);
}
