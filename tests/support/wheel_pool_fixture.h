#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A wheel pool file (*.wpl) made in a test, byte by byte as the format lays it out: the header,
// then one 41-byte record per player. Every field is written as given, unchecked, so that a test
// can also make a damaged pool.
struct WheelPoolFixture {
    struct Player {
        QString name;
        QByteArray wager = QByteArrayLiteral("1");
        char status = '1';
    };
    QString administrator;
    QDate created = QDate(2004, 3, 15);
    QByteArray fee = QByteArrayLiteral("00.00");
    QList<Player> players;

    WheelPoolFixture& player(const QString& name, const QByteArray& wager = "1", char status = '1');

    QByteArray bytes() const;
    // Writes the file (replacing any file at path) and returns path.
    QString write(const QString& path) const;
};
