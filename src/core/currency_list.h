#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct AppState;
class FileSystem;

// The currency lists of the program folder: `Currency.txt` (English) and `Monnaie.txt` (French).
// Plain Windows-1252 text, one entry per line ending in CR LF, no header, kept in alphabetical
// order without regard to case. An entry reads currency + "(" + country + ")".
// The shipped lists are resources/currency/Currency.txt and Monnaie.txt.

// "Currency.txt" for English (language 0), "Monnaie.txt" for any other language.
QString CurrencyListFileName(int languageIndex);
// The list's path in the program folder for the current language.
QString CurrencyListPath(const AppState& app);
// The entry that stands in for a missing list: "(Dollars)United States" in English,
// "Dollars(Canada)" in French.
QString DefaultCurrencyEntry(int languageIndex);

// The key of a line: the text after its first "(" up to, not including, its last character
// ("Canada" for "Dollars(Canada)"); the whole line less its last character when it holds no "(".
// None for an empty line or a line whose "(" is its last character.
std::optional<QString> CurrencyKey(const QString& line);

// The position of the current entry for the currency name: the first line equal to the name;
// else the last line whose key is not empty and is contained (exact case) in the name; else the
// first line. -1 for an empty list.
int CurrentCurrencyIndex(const QStringList& lines, const QString& currencyName);

// The lines of a list file; none when the file does not exist. Throws RuntimeError when the file
// exists but cannot be read.
std::optional<QStringList> ReadCurrencyList(FileSystem& files, const QString& path);

// The entries in the list's order: alphabetical without regard to case (stable).
QStringList SortCurrencyEntries(QStringList entries);

// A new entry from the typed answers: both with an upper-case first letter, the rest as typed.
QString NewCurrencyEntry(const QString& currency, const QString& country);

// Rewrites the list file from scratch with the entries, one per line ending in CR LF, through a
// work file and a rename. Throws RuntimeError (the file left as it was) when anything fails,
// and RuntimeError 5 when an entry has a character that Windows-1252 cannot hold.
void WriteCurrencyList(FileSystem& files, const QString& path, const QStringList& entries);

// The two lists that ship with the program, as their files hold them.
QByteArray ShippedCurrencyList(int languageIndex);
// Puts the shipped lists into the program folder where they are missing (the first run); a list
// already there, extended by its user, stays. Throws RuntimeError when one cannot be written.
void InstallCurrencyLists(AppState& app);
