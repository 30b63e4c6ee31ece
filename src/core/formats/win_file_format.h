#pragma once

#include "core/formats/size_rule.h"

#include <QByteArray>

// A win file (*.win): text lines of a fixed length, each ended by CR LF.
namespace WinFileFormat {

constexpr int LineLength = 69;
constexpr int RecordLength = LineLength + 2;  // with its CR LF

// Sound when the length is a whole number of lines.
bool IsSoundLength(qint64 length, const QByteArray& head);
inline constexpr SizeRule SizeTest = {0, &IsSoundLength};

// The content without line n.
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace WinFileFormat
