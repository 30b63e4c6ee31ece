#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One member of an old pool: his numbers line's value (two digits a number, written together) and
// his name.
struct OldPoolMemberFixture {
    QString numbers;
    QString name;
};

// One section of the previous version's Pool.drx. Every field is written as given, unchecked, so
// that a test can also make a damaged or refused pool.
struct OldPoolSectionFixture {
    QString number = QStringLiteral("01");        // the "Rang" line's value
    QString lottery = QStringLiteral("Lotto 6/49");  // the lottery line's value
    QString memberCount;  // the member line's value; left null: the number of members in two digits
    QString date = QStringLiteral("09012003");       // day, month, year
    QString name = QStringLiteral("Club");
    QList<OldPoolMemberFixture> members;

    OldPoolSectionFixture& member(const QString& numbers, const QString& name);
};

// A Pool.drx written section by section, Windows-1252 text with CR LF line ends: a line of its own
// before the sections, then each section, each line a keyword padded to 11 characters, "= " and
// its value.
struct OldPoolFileFixture {
    QList<OldPoolSectionFixture> sections;
    QString prologue = QStringLiteral("Quarvelline v2.x pools");

    OldPoolSectionFixture& section(const QString& name, const QString& lottery = QStringLiteral("Lotto 6/49"));

    // The lines of the file, without line ends.
    QStringList lines() const;
    QByteArray bytes() const;
    // Writes the file (its folder made when missing, a file at path replaced) and returns path.
    QString write(const QString& path) const;
    // Writes bytes as they are (a damaged file) and returns path.
    static QString writeBytes(const QString& path, const QByteArray& bytes);
    // One section line: the keyword padded to 11 characters, "= " and the value.
    static QString line(const QString& keyword, const QString& value);
};
