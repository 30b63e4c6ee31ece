/*
 * Builds wheel files in memory and on disk, and reads files back as bytes for comparison. Fields
 * are joined into text only when the bytes are asked for, so a test can alter them up to that
 * moment.
 */
#include "support/wheel_file_fixture.h"

#include "support/bet_pool_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

WheelFileFixture WheelFileFixture::Full(int k, int n) {
    WheelFileFixture wheel;
    wheel.status = QByteArrayLiteral("[Settings]");
    wheel.guarantee = wheel.match = QByteArray::number(k);
    wheel.numbers = QByteArray::number(n);
    QList<int> game;
    for (int i = 1; i <= k; ++i)
        game << i;
    // Steps like an odometer and needs n to be at least k. For 3 over 5, after 1 2 5 the last
    // position is at its limit 5, so the 2 becomes 3 and the rest restarts behind it: 1 3 4. When
    // no position can rise, the wheel is complete.
    for (;;) {
        wheel.game(game);
        int i = k - 1;
        while (i >= 0 && game[i] == n - k + i + 1)
            --i;
        if (i < 0)
            return wheel;
        ++game[i];
        for (int j = i + 1; j < k; ++j)
            game[j] = game[j - 1] + 1;
    }
}

WheelFileFixture& WheelFileFixture::game(const QList<int>& positions) {
    QByteArray line;
    for (const int p : positions)
        line += (line.isEmpty() ? "" : " ") + QByteArray::number(p).rightJustified(2, '0');
    gameLines << line;
    return *this;
}

QByteArray WheelFileFixture::bytes() const {
    const QList<QByteArray> header = {
        status,
        "Guarantee=" + guarantee,
        "Match=" + match,
        "Numbers=" + numbers,
        "Games=" + games.value_or(QByteArray::number(gameLines.size())),
        "Key=0",
        "",
        "[Wheel]",
    };
    QByteArray all;
    // A header cut short also drops the games, as they follow only a complete header.
    for (int i = 0; i < headerLines && i < header.size(); ++i)
        all += header.at(i) + lineEnd;
    if (headerLines >= header.size())
        for (const QByteArray& line : gameLines)
            all += line + lineEnd;
    return all;
}

QString WheelFileFixture::write(const QString& path) const { return BetPoolFixture::writeBytes(path, bytes()); }

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> FolderBytes(const QString& folder) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        // A subfolder cannot be read as a file, so it is entered with empty bytes and its contents
        // are not followed.
        entries.insert(it.fileName(), FileBytes(path));
    }
    return entries;
}
