#pragma once

#include <QString>
#include <optional>

class QDate;
class QLocale;

// The old program's number formatting, in one place.
//
// FormatNumber follows the patterns the program uses: "0" a digit always shown, "#" a digit shown
// when significant, "," anywhere among the integer digits groups them by thousands, "." the
// decimal mark, "%" multiplies by 100 and is shown; any other character is copied. Rounding is to
// the nearest, halves away from zero, on the value's decimal digits (so 2.675 gives "2.68"). As of
// old, a pattern of "#" only shows nothing for 0 ("###,###" of 0 is empty).
// The group and decimal characters are given by the caller (the system's by default).
QString FormatNumber(double value, const QString& pattern, QChar decimalMark, QChar groupMark);
QString FormatNumber(double value, const QString& pattern);  // with the system's marks

// A number written in the program's own form: digits with "." as the decimal mark, an optional
// sign and exponent, blanks around it; none for anything else (or an infinite value). Every
// reading of a number from a text goes through here.
std::optional<double> ParseNumber(const QString& text);
// A number the user typed: in the program's own form, or with the system's decimal mark.
std::optional<double> ParseTypedNumber(const QString& text, const QString& decimalMark);
// A plain number the user typed in answer to a question: the digits 0 to 9 with at most one
// decimal mark ("." or the system's), blanks around it; no sign, exponent, hexadecimal or currency
// form. None for anything else.
std::optional<double> ParsePlainNumber(const QString& text, const QString& decimalMark);

// The integer conversion of the old program: to the nearest, halves to even (2.5 -> 2, 3.5 -> 4);
// beyond the 64-bit range the nearest end, NaN 0.
qint64 RoundHalfEven(double value);
// The same, into a 16-bit or 32-bit integer; RuntimeError 6 (overflow) when out of range.
int ToInteger16(double value);
int ToInteger32(double value);

// The system's decimal and thousands marks.
QChar SystemDecimalMark();
QChar SystemGroupMark();

// The old program's date formatting. "0" is the English long form "ddd, mmmm dd, yyyy", "1" the
// French long form "ddd, dd mmmm, yyyy"; any other text is the pattern itself: d, dd, ddd, dddd,
// m, mm, mmm, mmmm, y (day of the year), yy and yyyy; every other character, "/" included, is
// written as it stands, whatever the locale. Day and month names are those of the program's
// language, never the system's: English in the form "0", French in the form "1", and in a pattern
// of its own those of `language` (LanguageIndex: 0 English, 1 French).
QString FormatDate(const QDate& date, const QString& pattern, int language = 0);
// The locale whose day and month names the program shows in a language (LanguageIndex: 0 English,
// 1 French): the dates above and the calendars.
QLocale LanguageLocale(int language);
