#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// One set of a fixture pool: its numbers (written in ascending order), its Powerball (0: a blank),
// its status and its wager field as it stands in the file.
struct FixtureSet {
    QList<int> numbers;
    int powerball = 0;
    int status = 1;
    QByteArray wager = QByteArrayLiteral("0000001.00");
};

struct FixturePlayer {
    QString name;
    int status = 1;
    QList<FixtureSet> sets;
};

// The numbers packed one character each, in the order given, as a set's slot holds them.
QByteArray Packed(const QList<int>& numbers);

// A bet pool file (*.bpl) made in a test, byte by byte as the format lays it out: the header, the
// administrator, then per player his record and 10 slots. Every field is written as given,
// unchecked, so that a test can also make a damaged pool; damage() patches the bytes after.
struct BetPoolFixture {
    int type = 2;
    int numbersPerSet = 6;
    int highestNumber = 49;
    int powerballLowest = 0;
    int powerballHighest = 0;
    QByteArray fee = QByteArrayLiteral("00.00");
    QDate created = QDate(2003, 1, 9);
    QString administrator;
    QList<FixturePlayer> players;

    BetPoolFixture& player(const QString& name, const QList<FixtureSet>& sets, int status = 1);

    QByteArray bytes() const;
    // Writes the file (replacing any file at path) and returns path.
    QString write(const QString& path) const;
    // Writes bytes as they are (a damaged pool) and returns path.
    static QString writeBytes(const QString& path, const QByteArray& bytes);
};
