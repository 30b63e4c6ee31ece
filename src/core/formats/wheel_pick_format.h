#pragma once

#include "core/formats/line_file.h"
#include "core/formats/size_rule.h"

#include <QByteArray>

// A wheel pick file (*.wpk): text. Its first line is "Setup=" and the count of picked numbers
// (characters 7-8); the second holds the numbers, two digits each, separated by a blank.
namespace WheelPickFormat {

constexpr qint64 SetupLineLength = 10;  // with its CR LF

// The length of the numbers' line with its CR LF.
constexpr qint64 NumbersLineLength(qint64 count) { return 3 * count + 1; }

// Sound when the length is the two lines; a first line without the count is not.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {FirstLineBound, &IsSoundLength};

}  // namespace WheelPickFormat
