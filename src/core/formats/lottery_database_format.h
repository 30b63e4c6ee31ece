#pragma once

#include "core/formats/size_rule.h"

#include <QByteArray>

// A lottery database (*.db): fixed-length records, each a content (a header text or the packed
// numbers of a draw date) followed by a draw date code.
namespace LotteryDatabaseFormat {

constexpr int RecordLength = 34;
constexpr int ContentLength = 30;
constexpr int DateLength = RecordLength - ContentLength;

// Sound when the length is a whole number of records.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {0, &IsSoundLength};

// The content without record n (a draw record: both draws of its date go).
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace LotteryDatabaseFormat
