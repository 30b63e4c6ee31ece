/*
 * Turns the fixture's fields into the content of a database file. records() builds the header
 * records and then one record per draw, bytes() joins them in that order, and write() saves the
 * result. Nothing is cached, so a field changed after one call shows in the next.
 */
#include "support/lottery_fixture.h"

#include "core/number_codes.h"

#include <QFile>
#include <algorithm>

// Sorts its own copy, so the caller's list keeps its order. Each number is an index into
// NumberAlphabet; repeated numbers stay repeated.
PackedText PackGroup(QList<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    PackedText packed;
    for (const int n : numbers)
        packed.append(NumberAlphabet.at(n));
    return packed;
}

LotteryFixture& LotteryFixture::draw(const QDate& date, const QList<int>& numbers, const QList<int>& extras,
                                     const QList<int>& numbers2, const QList<int>& extras2) {
    draws.append(FixtureDraw{date, numbers, extras, numbers2, extras2});
    return *this;
}

// Gives 2 for the default parameters, and 0 when the string is empty or does not start with a
// digit.
int LotteryFixture::lotteryType() const { return parameters.left(1).toInt(); }

QList<DatabaseRecord> LotteryFixture::records() const {
    // Pads or cuts to exactly 56 characters, so the slices of 20, 20 and 16 below are always full:
    // 10 flags given become those 10 and 46 zeros.
    const QString keno = kenoPrizeFlags.leftJustified(56, QLatin1Char('0'), true);
    QList<DatabaseRecord> list = {
        DatabaseRecord::fromText(country),
        DatabaseRecord::fromText(state),
        DatabaseRecord::fromText(name),
        DatabaseRecord::fromText(parameters),
        DatabaseRecord::fromText(QStringLiteral("0") + drawDays + regularPrizeFlags + extraPrizeFlags),
        DatabaseRecord::fromText(keno.mid(0, 20)),
        DatabaseRecord::fromText(keno.mid(20, 20)),
        DatabaseRecord::fromText(keno.mid(40, 16)),
        DatabaseRecord::fromText(comments),
    };
    for (const FixtureDraw& d : draws) {
        DatabaseRecord record;
        // All four groups are passed even when empty, as the second draw's are on a date with one
        // draw.
        record.Content = JoinDrawGroups(
            {PackGroup(d.numbers), PackGroup(d.extras), PackGroup(d.numbers2), PackGroup(d.extras2)}, lotteryType());
        record.DrawDate = DateCode(d.date);
        list.append(record);
    }
    return list;
}

QByteArray LotteryFixture::bytes() const {
    QByteArray all;
    for (const DatabaseRecord& record : records())
        all.append(record.toBytes());
    return all;
}

QString LotteryFixture::write(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes()) < 0)
        qFatal("cannot write the fixture database %s", qPrintable(path));
    return path;
}
