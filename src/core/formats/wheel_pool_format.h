#pragma once

#include <QByteArray>

// A wheel pool (*.wpl): fixed-length records, one per player. The start-up check only gathers
// wheel pools into their folder; their length is not tested.
namespace WheelPoolFormat {

constexpr int RecordLength = 41;

// The content without record n (a player).
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace WheelPoolFormat
