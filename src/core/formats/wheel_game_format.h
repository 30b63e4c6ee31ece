#pragma once

#include <QByteArray>
#include <QtGlobal>

// A wheel file (*.wl*) or a game file (*.gm*): text lines, a header whose line 5 counts the
// games ("Games=n"), then one game per line.
namespace WheelGameFormat {

// The content without line n (a game). The header then tells that the games were changed: line 1
// becomes "[*Custom*]" and line 5 "Games=" with one game fewer than the content's own line 5
// says (a removed line 1 or 5 is simply left out). Every line is then ended by CR LF. When n names
// no line the content comes back unchanged; a line 5 that is no "Games=" count is error 13.
QByteArray WithoutEntry(const QByteArray& content, int n);

// How line 1 of a new wheel file tells its making: "[Settings]" for a full wheel as the generator
// made it, "[*Custom*]" for a wheel written by hand.
enum class WheelStatus { Original, Customized };

// The eight header lines of a new wheel file, each ended by CR LF: the status line,
// "Guarantee=" g, "Match=" m, "Numbers=" n, "Games=" games (decimal, no leading zeros), "Key=0",
// an empty line and "[Wheel]". The game lines follow them.
QByteArray WheelHeaderLines(WheelStatus status, int guarantee, int match, int numbers, qint64 games);

}  // namespace WheelGameFormat
