#pragma once

#include "core/formats/size_rule.h"

#include <QByteArray>

// A bet pool (*.bpl): fixed-length records; each player takes a block of his own record and his
// set slots.
namespace BetPoolFormat {

constexpr int RecordLength = 22;
constexpr int PlayerBlock = 11;  // the player's record and his 10 set slots

// Sound when the length is a whole number of records.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {0, &IsSoundLength};

// The content without the player's block that starts at record n (for player p, n = 11p - 8).
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace BetPoolFormat
