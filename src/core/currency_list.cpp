/*
 * Reads, searches, sorts and writes the currency lists, and copies the shipped ones into the
 * program folder. Lines travel as a QStringList from ReadCurrencyList to WriteCurrencyList, and no
 * state is kept between calls. NewCurrencyEntry only builds the text: adding it, sorting and
 * writing are separate steps for the caller. One file name per language serves both the program
 * folder and the built-in resource.
 */
#include "core/currency_list.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

QString CurrencyListFileName(int languageIndex) {
    return languageIndex == 0 ? QStringLiteral("Currency.txt") : QStringLiteral("Monnaie.txt");
}

QString CurrencyListPath(const AppState& app) {
    // The parts are joined without a separator, so ProgramFolder has to end in one.
    return app.folders.ProgramFolder + CurrencyListFileName(app.settings.LanguageIndex);
}

QString DefaultCurrencyEntry(int languageIndex) {
    return languageIndex == 0 ? QStringLiteral("(Dollars)United States") : QStringLiteral("Dollars(Canada)");
}

std::optional<QString> CurrencyKey(const QString& line) {
    if (line.isEmpty())
        return std::nullopt;
    const qsizetype open = line.indexOf(QLatin1Char('('));
    if (open < 0)
        return line.left(line.size() - 1);
    if (open == line.size() - 1)
        return std::nullopt;
    // In "Dollars(Canada)" the bracket is at 7 and the size is 15, so 6 characters from 8 give
    // "Canada". "(Dollars)United States" gives "Dollars)United State", as only the last character
    // is dropped.
    return line.mid(open + 1, line.size() - 1 - (open + 1));
}

int CurrentCurrencyIndex(const QStringList& lines, const QString& currencyName) {
    if (lines.isEmpty())
        return -1;
    const qsizetype equal = lines.indexOf(currencyName);
    if (equal >= 0)
        return int(equal);
    // Starting at 0 makes the first line the fallback. The loop does not stop at a match, so a
    // later matching line replaces an earlier one.
    int current = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<QString> key = CurrencyKey(lines[i]);
        // An empty key would be contained in every name: such a line is never the current one.
        if (key && !key->isEmpty() && currencyName.contains(*key, Qt::CaseSensitive))
            current = i;
    }
    return current;
}

std::optional<QStringList> ReadCurrencyList(FileSystem& files, const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QString text = FromWindows1252(ReadWholeFile(files, path));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // An empty file splits into one empty string, which is removed below, so it gives an empty
    // list rather than none. Blank lines in the middle stay as entries.
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line ends in CR LF too: what follows it is no entry.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList SortCurrencyEntries(QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        // Entries that differ only in case compare equal here and keep their given order.
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QString NewCurrencyEntry(const QString& currency, const QString& country) {
    return CapitalizeFirst(currency) + QLatin1Char('(') + CapitalizeFirst(country) + QLatin1Char(')');
}

void WriteCurrencyList(FileSystem& files, const QString& path, const QStringList& entries) {
    // The whole text is built before the file is touched, so an entry that cannot be encoded
    // throws while the old list is still intact.
    QByteArray content;
    for (const QString& entry : entries) {
        bool ok = true;
        content += ToWindows1252(entry, &ok);
        if (!ok)
            throw RuntimeError(RuntimeError::InvalidCall);
        content += "\r\n";
    }
    WriteFileSafely(files, path, content);
}

QByteArray ShippedCurrencyList(int languageIndex) {
    QFile shipped(QStringLiteral(":/currency/") + CurrencyListFileName(languageIndex));
    if (!shipped.open(QIODevice::ReadOnly))
        throw RuntimeError(RuntimeError::ResourceNotFound);
    return shipped.readAll();
}

void InstallCurrencyLists(AppState& app) {
    for (const int language : {0, 1}) {
        const QString path = app.folders.ProgramFolder + CurrencyListFileName(language);
        // Each language is judged by itself, so one missing list is restored beside an existing
        // one. An exception for language 0 leaves language 1 untried.
        if (QFileInfo::exists(path))
            continue;
        SaveFile(*app.services.fileSystem, path, ShippedCurrencyList(language), SafeSave::NoReplace);
    }
}
