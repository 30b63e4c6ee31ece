#pragma once

#include "core/app_state.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The 100 characters that pack the numbers 0 to 99, one Windows-1252 byte each: bytes 30 to 7E
// for 0 to 78, then the 21 letters of ÇüéâäàåçêëèïîìÄÅÉæÆôö for 79 to 99.
extern const QByteArray NumberAlphabet;

// The number of a packed character, or -1 when the byte is not in the alphabet.
int NumberOfCode(char byte);

// Two-digit decimal groups written together ("071522") to one character per group; an odd
// last digit packs as its own value. Throws RuntimeError 13 on a group that is not a number.
PackedText PackNumbers(const QString& digits);

// A packed text without the blanks around it (only blanks: every other byte is a character to
// decode). Also the trim of a record's fields.
QByteArray TrimBlanks(const QByteArray& packed);

// Packed characters to two-digit numbers separated by one blank ("07 15 22"). Blanks around
// the packed text are trimmed; an empty or blank text gives defaultText. Throws RuntimeError 13
// on a character outside the alphabet.
QString UnpackNumbers(const PackedText& packed, const QString& defaultText);

// A date packed as four characters: century, year in the century, month, day. Throws RuntimeError
// 13 for a date outside the years 100 to 9999, which four characters cannot hold.
PackedText DateCode(const QDate& date);

// The date of a four-character code. A day or month beyond its range rolls over as the
// old calendar functions did (day 31 of month 2 is in March, month 13 is January of the next
// year, day 0 is the last day of the month before). Throws RuntimeError 13 on a code that is
// not four alphabet characters, whose year is below 100, or that rolls past 31 December 9999.
QDate DecodeDateCode(const PackedText& code);

// The date of a code as text, formatted by FormatDate (core/formatting.h) with the pattern.
// Throws RuntimeError 13 like DecodeDateCode.
QString FormatPackedDate(const PackedText& code, const QString& pattern);

// The number (1 to 56) of the Keno prize flag of a ticket of `played` numbers that matched
// `matched` drawn numbers; 0 when no flag exists (such a ticket never wins).
int KenoPrizeFlagIndex(int played, int matched);
