/*
 * Builds a bet pool file in memory as fixed-width text and writes it to disk for a test. Players
 * are added by chained calls, bytes() lays out the header and then 242 bytes per player, and
 * write() saves that. A test that wants a damaged pool can change the bytes and save them through
 * writeBytes().
 */
#include "support/bet_pool_fixture.h"

#include "core/number_codes.h"
#include "core/windows1252.h"

#include <QFile>
#include <algorithm>

QByteArray Packed(const QList<int>& numbers) {
    QByteArray packed;
    for (const int n : numbers)
        packed += NumberAlphabet.at(n);
    return packed;
}

BetPoolFixture& BetPoolFixture::player(const QString& name, const QList<FixtureSet>& sets, int status) {
    players.append(FixturePlayer{name, status, sets});
    return *this;
}

QByteArray BetPoolFixture::bytes() const {
    // Pads to two digits, 6 giving 06, but doesn't cut, so a value above 99 would shift every
    // later field.
    const auto two = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };
    QByteArray all = QByteArray::number(type) + two(numbersPerSet) + two(highestNumber) + two(powerballLowest) +
                     two(powerballHighest) + fee + DateCode(created) + "0000";
    all += ToWindows1252(administrator).leftJustified(22, ' ', true);
    for (const FixturePlayer& p : players) {
        all += QByteArray::number(p.status) + ToWindows1252(p.name).leftJustified(21, ' ', true);
        // Ten slots are always written: missing sets become blanks and sets past the tenth are
        // dropped.
        for (int s = 0; s < 10; ++s) {
            if (s >= p.sets.size()) {
                all += QByteArray(22, ' ');
                continue;
            }
            const FixtureSet& set = p.sets[s];
            QList<int> numbers = set.numbers;
            std::sort(numbers.begin(), numbers.end());
            QByteArray slot = QByteArray::number(set.status);
            for (const int n : numbers)
                slot += NumberAlphabet.at(n);
            // The status and up to 10 numbers fill 11 bytes; with the Powerball and the wager a
            // slot makes 22.
            slot = slot.leftJustified(11, ' ', true);
            slot += set.powerball > 0 ? NumberAlphabet.at(set.powerball) : ' ';
            slot += set.wager.leftJustified(10, ' ', true);
            all += slot;
        }
    }
    return all;
}

QString BetPoolFixture::write(const QString& path) const { return writeBytes(path, bytes()); }

QString BetPoolFixture::writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture pool %s", qPrintable(path));
    return path;
}
