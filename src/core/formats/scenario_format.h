#pragma once

#include <QByteArray>
#include <QString>

// The two scenario files of the program folder, "Scenario.cd" (checks) and "Scenario.cs"
// (statistics): text lines, one saved draw range each, ended by CR LF.
//
// Scenario.cs:  option, blank, first record (5 digits), blank, last record (5 digits), blank, name
// Scenario.cd:  lottery type, blank, then the same as Scenario.cs
// The name (at most 50 characters) starts at character 15 of a Scenario.cs line and 17 of a
// Scenario.cd line.
namespace ScenarioFormat {

enum class Kind { Stats, Checks };

constexpr int MaxNameLength = 50;
constexpr int RecordDigits = 5;

// "Scenario.cs" or "Scenario.cd".
QString FileName(Kind kind);
// The 1-based position of the name in a line of the kind.
int NamePosition(Kind kind);

// The fields of one line. lotteryType is 0 in Scenario.cs.
struct Line {
    int lotteryType = 0;
    int option = 0;
    int first = 0;
    int last = 0;
    QByteArray name;  // Windows-1252, trimmed of blanks
};

// Reads the fixed fields of a line; false when the line is too short for them, a record number is
// no number, the option is not 1 to 6 or, in Scenario.cd, the lottery type is not 1 to 3.
bool Parse(const QByteArray& line, Kind kind, Line& out);

// The name part of a line (from its name position on), trimmed of blanks; empty for a short line.
QByteArray NameOf(const QByteArray& line, Kind kind);

// The line of the fields, without its CR LF. Record numbers are cut to their five digits.
QByteArray Format(const Line& line, Kind kind);

// The content without line n; every line then ended by CR LF.
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace ScenarioFormat
