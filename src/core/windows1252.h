#pragma once

#include <QByteArray>
#include <QString>

// The one Windows-1252 conversion of the program (data files are Windows-1252 bytes).
// Our own table: Qt 6 carries no codec for this code page.

// The bytes of a text. A character without a Windows-1252 byte is written as "?" and makes
// *ok false, so that a writer can refuse the text before it reaches a file.
QByteArray ToWindows1252(const QString& text, bool* ok = nullptr);

// The text of Windows-1252 bytes. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) map to the control characters of the same value, so they round-trip.
QString FromWindows1252(const QByteArray& bytes);

// The capital of a character when Windows-1252 holds it (é: É, ÿ: Ÿ); otherwise the character as
// it is (µ, whose capital is Greek), so that capitalising never takes a text out of the code page.
QChar Windows1252Capital(QChar c);
