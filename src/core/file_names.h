#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The names of the data files the choosers list, make and rename (pools, wheels, games, picks,
// wins): which names a user may give, the files of a folder by pattern, and a name's namesake.

// The characters a file name may not hold (message 10059): \ / : * < | > ? and the double quote.
bool IsForbiddenNameCharacter(QChar c);
// A control character, which no name and no stored text holds.
bool IsControlCharacter(QChar c);
// The most bytes a name may take on disk without its extension, so that the name and any of our
// extensions stay within the 255 bytes a Linux file name may hold.
constexpr int LongestNameBytes = 250;
// A whole file name as typed or pasted: none of the characters of 10059, no control character,
// no leading dot (a hidden file), not empty, and, blanks around it trimmed, at most
// LongestNameBytes once encoded as the file system stores it (QFile::encodeName).
bool IsAcceptablePoolName(const QString& name);

// The regular files of the folder whose names match the wildcard pattern without regard to case,
// named as on disk, in alphabetical order (without regard to case).
QStringList PoolFileNames(const QString& folder, const QString& pattern);
// The name as it stands in the folder of a file whose name equals name without regard to case;
// empty when there is none.
QString ExistingNamesake(const QString& folder, const QString& name);
