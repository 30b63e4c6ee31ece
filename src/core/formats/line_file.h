#pragma once

#include <QByteArray>
#include <QList>

// What every file of text lines shares.

// The most bytes of a file's beginning read for its first line: the fields read there lie well
// within it.
constexpr qint64 FirstLineBound = 64;

// Lines as the old run-time read them: ended by CR LF, CR or LF; a last line without an end counts.
QList<QByteArray> SplitLines(const QByteArray& content);

// The lines, each ended by CR LF.
QByteArray JoinLines(const QList<QByteArray>& lines);

// The content without line n (1-based), every line then ended by CR LF. When n names no line the
// content comes back unchanged.
QByteArray WithoutLine(const QByteArray& content, int n);

// The first line of the bytes: up to the first CR or LF, or all of them.
QByteArray FirstLine(const QByteArray& head);

// The field at 1-based position and length of the line, read as a whole number (blanks around it
// allowed); false when the line is too short or the field is no number.
bool NumberField(const QByteArray& line, int position, int length, qint64& value);
