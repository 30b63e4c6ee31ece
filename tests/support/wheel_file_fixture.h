#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// A wheel file (*.wl3 to *.wl9) made in a test, line by line as the format lays it out: the eight
// header lines, then one game a line. Every header value is written as given, unchecked, so that a
// test can also make a damaged wheel (a value out of range, a count that disagrees with the games,
// another line end, a header cut short).
struct WheelFileFixture {
    QByteArray status = QByteArrayLiteral("[*Custom*]");
    QByteArray guarantee = QByteArrayLiteral("3");
    QByteArray match = QByteArrayLiteral("3");
    QByteArray numbers = QByteArrayLiteral("10");
    std::optional<QByteArray> games;  // the "Games=" value; by default the count of game lines
    QList<QByteArray> gameLines;
    QByteArray lineEnd = QByteArrayLiteral("\r\n");
    int headerLines = 8;              // fewer cuts the header short

    // The full wheel of k numbers per game over n (g = m = k), its games in lexicographic order.
    static WheelFileFixture Full(int k, int n);

    // Appends a game of these positions ("01 05 09").
    WheelFileFixture& game(const QList<int>& positions);

    QByteArray bytes() const;
    // Writes the file (replacing any file at path) and returns path.
    QString write(const QString& path) const;
};

// The bytes of the file at path (empty when it cannot be read).
QByteArray FileBytes(const QString& path);

// Every entry of the folder (hidden ones too) with its bytes: what "left as it was" compares.
QMap<QString, QByteArray> FolderBytes(const QString& folder);
