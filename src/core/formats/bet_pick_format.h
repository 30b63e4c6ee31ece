#pragma once

#include "core/formats/line_file.h"
#include "core/formats/size_rule.h"

#include <QByteArray>

// A bet pick file (*.bpk): text. Its first line is "Setup=", the lottery type (character 7), the
// number of sets (characters 8-9), the numbers in each set (characters 10-11), then the highest
// number and the Powerball range; then one line per set.
namespace BetPickFormat {

constexpr qint64 SetupLineLength = 19;  // with its CR LF

// The length of a set line with its CR LF: two digits and a blank for each number, and the
// Powerball's part for a Powerball lottery (type 3).
constexpr qint64 SetLineLength(qint64 type, qint64 numbers) { return 3 * numbers + (type < 3 ? 1 : 6); }

// Sound when the length is the setup line and its sets; a first line without those numbers is not.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {FirstLineBound, &IsSoundLength};

}  // namespace BetPickFormat
