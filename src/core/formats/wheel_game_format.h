#pragma once

#include <QByteArray>
#include <QtGlobal>

// A wheel file (*.wl*) or a game file (*.gm*): text lines, a header whose line 5 counts the
// games ("Games=n"), then one game per line.
namespace WheelGameFormat {

// The content without line n (a game). The header then tells that the games were changed: line 1
// becomes "[*Custom*]" and line 5 "Games=" with one game fewer than the content's own line 5
// says (a removed line 1 or 5 is simply left out). Every line is then ended by CR LF. When n names
// no line the content comes back unchanged; a line 5 that holds no count of at least 1 (as
// HeaderNumber reads it) is error 13.
QByteArray WithoutEntry(const QByteArray& content, int n);

// How line 1 of a new wheel file tells its making: "[Settings]" for a full wheel as the generator
// made it, "[*Custom*]" for a wheel written by hand.
enum class WheelStatus { Original, Customized };

// The eight header lines of a new wheel file, each ended by CR LF: the status line,
// "Guarantee=" g, "Match=" m, "Numbers=" n, "Games=" games (decimal, no leading zeros), "Key=0",
// an empty line and "[Wheel]". The game lines follow them.
QByteArray WheelHeaderLines(WheelStatus status, int guarantee, int match, int numbers, qint64 games);

}  // namespace WheelGameFormat

// The header of a wheel file, whose first five lines a game file made from it repeats:
//   1 "[Settings]" (made by the full-wheel generator, never changed) or "[*Custom*]"
//   2 "Guarantee=" g, 3 "Match=" m, 4 "Numbers=" n, 5 "Games=" G (decimal, no leading zeros)
//   6 "Key=0", 7 empty, 8 "[Wheel]", then game i on line i + 8: its k positions as two digits
//   ("01" to n), ascending, one blank apart. Every line, the last one too, ends with CR LF.
// k, the numbers per game, is only in the last character of the file's name.
// A header value is a whole number: g, m and n from 0 to 255, G from 0 to 2,147,483,647. Nothing is
// ever sized by "Games=": readers that list games read to the end of the file.
namespace WheelGameFormat {

namespace HeaderLine {
enum : int { Status = 1, Guarantee = 2, Match = 3, Numbers = 4, Games = 5, Key = 6, Blank = 7, Wheel = 8 };
}
constexpr int FirstGameLine = 9;
constexpr qint64 HighestSmallValue = 255;
constexpr qint64 HighestGameCount = 2147483647;

// The text after the first "=" of the line, blanks around it removed; a line without "=" is
// returned whole, blanks around it removed (line 1 gives the status line itself).
QByteArray GetKeyValue(const QByteArray& line);

// The value of a header line (GetKeyValue) as a whole number from 0 to highest: only decimal digits;
// false for anything else (a sign, a fraction, an exponent, a value out of range, an empty value).
bool HeaderNumber(const QByteArray& line, qint64 highest, qint64& value);

// The first five lines of a wheel or game file, read.
struct Header {
    QByteArray statusLine;  // line 1, blanks around it removed
    int guarantee = 0;
    int match = 0;
    int numbers = 0;
    qint32 games = 0;
};
// Reads lines 1 to 5 of the content (lines as line_file splits them). Throws RuntimeError 62 when
// the content has fewer than five lines, 13 when a value is no whole number in its range.
Header ReadHeader(const QByteArray& content);

// The length of a well-formed wheel file: 70 + d(n) + d(G) + G (3k + 1), one more for each of g and
// m above 9 (d: the count of decimal digits). A wheel of another length gets the size warning.
qint64 ExpectedSize(int guarantee, int match, int numbers, qint64 games, int perGame);

// The content with the game line appended after its last line: line 1 becomes "[*Custom*]" and
// line 5 "Games=" one more than the content's own line 5 says. Every line then ends with CR LF.
// Throws RuntimeError 62 when the content has no five lines, 13 when line 5 holds no count, 6 when
// the count cannot grow.
QByteArray WithEntryAdded(const QByteArray& content, const QByteArray& game);
// The content with line n (a game line, from line 9) replaced by the game line; line 1 becomes
// "[*Custom*]", line 5 stays. Every line then ends with CR LF. Throws RuntimeError 9 when n names
// no game line.
QByteArray WithEntryReplaced(const QByteArray& content, int n, const QByteArray& game);

}  // namespace WheelGameFormat
