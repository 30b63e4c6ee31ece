/*
 * Builds an old pool file from its sections: lines() lays out the text, bytes() encodes it and
 * adds the line ends, and write() saves it through writeBytes(), which damaged files can also use
 * directly. Sections and members are written in the order they were added.
 */
#include "support/old_pool_fixture.h"

#include "core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

OldPoolSectionFixture& OldPoolSectionFixture::member(const QString& numbers, const QString& memberName) {
    members.append(OldPoolMemberFixture{numbers, memberName});
    return *this;
}

// The reference returned points into sections, so add this section's members before calling
// section() again: growing the list may move its elements.
OldPoolSectionFixture& OldPoolFileFixture::section(const QString& name, const QString& lottery) {
    OldPoolSectionFixture section;
    // Numbered by position, in at least two digits: with two sections already there, the new one
    // gets "03".
    section.number = QStringLiteral("%1").arg(sections.size() + 1, 2, 10, QLatin1Char('0'));
    section.name = name;
    section.lottery = lottery;
    sections.append(section);
    return sections.last();
}

QString OldPoolFileFixture::line(const QString& keyword, const QString& value) {
    // "Rang" gets seven spaces; a keyword longer than 11 characters is kept whole.
    return keyword.leftJustified(11, QLatin1Char(' ')) + QStringLiteral("= ") + value;
}

QStringList OldPoolFileFixture::lines() const {
    QStringList all;
    // Only a null prologue is left out; an empty one still writes a blank line.
    if (!prologue.isNull())
        all << prologue;
    for (const OldPoolSectionFixture& s : sections) {
        // Likewise, an empty count that is not null is written as an empty value, while null with
        // three members gives "03".
        const QString count = s.memberCount.isNull()
                                  ? QStringLiteral("%1").arg(s.members.size(), 2, 10, QLatin1Char('0'))
                                  : s.memberCount;
        all << line(QStringLiteral("Rang"), s.number) << line(QStringLiteral("Loterie"), s.lottery)
            << line(QStringLiteral("Membres"), count) << line(QStringLiteral("Date"), s.date)
            << line(QStringLiteral("Nom"), s.name);
        for (const OldPoolMemberFixture& m : s.members)
            all << line(QStringLiteral("Numeros"), m.numbers) << line(QStringLiteral("Joueur"), m.name);
    }
    return all;
}

QByteArray OldPoolFileFixture::bytes() const {
    QByteArray all;
    for (const QString& text : lines())
        all += ToWindows1252(text) + "\r\n";
    return all;
}

QString OldPoolFileFixture::write(const QString& path) const { return writeBytes(path, bytes()); }

QString OldPoolFileFixture::writeBytes(const QString& path, const QByteArray& bytes) {
    // QFile does not create missing folders, so opening would fail without this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture pool file %s", qPrintable(path));
    return path;
}
