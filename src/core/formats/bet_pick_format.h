#pragma once

#include "core/formats/line_file.h"
#include "core/formats/size_rule.h"

#include <QByteArray>
#include <QList>
#include <optional>

// A bet pick file (*.bpk): text. Its first line is "Setup=", the lottery type (character 7), the
// number of sets (characters 8-9), the numbers in each set (characters 10-11), then the highest
// number and the Powerball range; then one line per set. Every field is two digits with a leading
// zero (the type one digit), every line ends with CR LF. A set line is its numbers ascending, two
// digits one blank apart ("03 17 22 41 58"), and in a Powerball file (type 3) one blank and the
// Powerball in parentheses ("03 17 22 41 58 (09)").
namespace BetPickFormat {

// The fields of the setup line.
struct Setup {
    int LotteryType = 0;       // character 7: 1 Keno, 2 Lotto, 3 Powerball
    int SetCount = 0;          // characters 8-9
    int NumbersPerSet = 0;     // characters 10-11
    int HighestNumber = 0;     // characters 12-13
    int PowerballLowest = 0;   // characters 14-15, 0 unless a Powerball lottery wrote it
    int PowerballHighest = 0;  // characters 16-17
    bool operator==(const Setup&) const = default;
};

// The setup line without its line end: 17 characters.
QByteArray SetupLine(const Setup& setup);
// The fields of a first line (its end, if any, cut); none when a field is missing or no whole number.
std::optional<Setup> ReadSetupLine(const QByteArray& line);
// The first line with its set count (characters 8-9) replaced.
QByteArray WithSetCount(const QByteArray& line, int count);

// A set line without its line end: the numbers as given (the caller keeps them ascending) and,
// when withPowerball, the Powerball.
QByteArray SetLine(const QList<int>& numbers, int powerball, bool withPowerball);

constexpr qint64 SetupLineLength = 19;  // with its CR LF

// The length of a set line with its CR LF: two digits and a blank for each number, and the
// Powerball's part for a Powerball lottery (type 3).
constexpr qint64 SetLineLength(qint64 type, qint64 numbers) { return 3 * numbers + (type < 3 ? 1 : 6); }

// Sound when the length is the setup line and its sets; a first line without those numbers is not.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {FirstLineBound, &IsSoundLength};

}  // namespace BetPickFormat
