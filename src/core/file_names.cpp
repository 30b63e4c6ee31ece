/*
 * Judges file names from their text alone, and looks up names in a folder, which is read anew at
 * each call. The lookups return bare names without a path, and nothing for a missing folder.
 */
#include "core/file_names.h"

#include "core/file_moves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

bool IsForbiddenNameCharacter(QChar c) { return QStringLiteral("\\/:*<|>?\"").contains(c); }

bool IsControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
}

bool IsAcceptablePoolName(const QString& name) {
    const QString trimmed = name.trimmed();
    // Bytes count, not characters: in UTF-8, 126 letters "é" make 252 bytes and are refused.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('.')) || QFile::encodeName(trimmed).size() > LongestNameBytes)
        return false;
    // Searches the untrimmed name, so a tab or line break at either end still refuses it.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return IsForbiddenNameCharacter(c) || IsControlCharacter(c); });
}

QStringList PoolFileNames(const QString& folder, const QString& pattern) {
    const QRegularExpression matches(QRegularExpression::wildcardToRegularExpression(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (IsPlainFile(entry) && matches.match(entry.fileName()).hasMatch())
            names << entry.fileName();
    // Names equal but for case fall back to the exact comparison, which keeps their order fixed.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString ExistingNamesake(const QString& folder, const QString& name) {
    const QFileInfoList found = Namesakes(folder, name);
    // The exact spelling comes first in the list; a folder or link counts too.
    return found.isEmpty() ? QString() : found.first().fileName();
}
