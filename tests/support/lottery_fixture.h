#pragma once

#include "core/database_file.h"

#include <QDate>
#include <QList>
#include <QString>

// One draw date of a fixture database: the numbers of its first draw (Keno: every drawn
// number), the extra balls of the first draw, and the second draw of the day, if any.
struct FixtureDraw {
    QDate date;
    QList<int> numbers;
    QList<int> extras = {};
    QList<int> numbers2 = {};
    QList<int> extras2 = {};
};

// A lottery database made in a test. Every field has a plain default (a Canadian 6/49 with one
// bonus ball, drawn on Wednesday and Saturday, no draws); set what the test needs, then write().
// The parameter string and flags are written as given, unchecked, so that a test can also make
// a damaged header.
struct LotteryFixture {
    QString country = QStringLiteral("Canada");
    QString state = QStringLiteral("Ontario");
    QString name = QStringLiteral("Lotto 6/49");
    QString parameters = QStringLiteral("2064901000000001");
    QString drawDays = QStringLiteral("0001001");  // Sunday first
    QString regularPrizeFlags = QStringLiteral("0000001111");
    QString extraPrizeFlags = QStringLiteral("0000001000");
    QString kenoPrizeFlags = QString(56, QLatin1Char('0'));
    QString comments = QStringLiteral("Test lottery");
    QList<FixtureDraw> draws;

    LotteryFixture() = default;
    explicit LotteryFixture(const QString& parameterString, const QString& days = QStringLiteral("0001001"),
                            const QList<FixtureDraw>& drawList = {})
        : parameters(parameterString), drawDays(days), draws(drawList) {}

    // Adds one draw date (numbers are sorted as the entry windows sort them).
    LotteryFixture& draw(const QDate& date, const QList<int>& numbers, const QList<int>& extras = {},
                         const QList<int>& numbers2 = {}, const QList<int>& extras2 = {});

    // The lottery type of the parameter string (its first digit).
    int lotteryType() const;
    // The nine header records and one record per draw.
    QList<DatabaseRecord> records() const;
    // The file's bytes.
    QByteArray bytes() const;
    // Writes the file (replacing any file at path) and returns path.
    QString write(const QString& path) const;
};

// The packed group of some numbers, in ascending order.
PackedText PackGroup(QList<int> numbers);
