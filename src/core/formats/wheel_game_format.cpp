#include "core/formats/wheel_game_format.h"

#include "core/formats/line_file.h"
#include "platform/runtime_error.h"

namespace WheelGameFormat {

namespace {

constexpr int NameLine = 1;
constexpr int GamesLine = 5;
const QByteArray CustomName = QByteArrayLiteral("[*Custom*]");
const QByteArray GamesKey = QByteArrayLiteral("Games=");

}  // namespace

QByteArray WithoutEntry(const QByteArray& content, int n) {
    QList<QByteArray> lines = SplitLines(content);
    if (n < 1 || n > lines.size())
        return content;
    // The count is read by the header's own rule: a whole number, never a sign or a fraction.
    qint64 games = 0;
    // Tested only after n is known to name a line, so an n out of range returns the content even
    // when the header is bad. Requiring at least 1 keeps the new count from going below zero.
    if (lines.size() < GamesLine || !HeaderNumber(lines.at(GamesLine - 1), HighestGameCount, games) || games < 1)
        throw RuntimeError(RuntimeError::TypeMismatch);
    lines[NameLine - 1] = CustomName;
    lines[GamesLine - 1] = GamesKey + QByteArray::number(games - 1);
    // Removal comes after both header edits because it moves later lines up; with n = 2 done
    // first, the count would be written over the line after "Games=".
    lines.removeAt(n - 1);
    return JoinLines(lines);
}

QByteArray WheelHeaderLines(WheelStatus status, int guarantee, int match, int numbers, qint64 games) {
    QByteArray header = status == WheelStatus::Original ? QByteArrayLiteral("[Settings]") : CustomName;
    header += "\r\nGuarantee=" + QByteArray::number(guarantee);
    header += "\r\nMatch=" + QByteArray::number(match);
    header += "\r\nNumbers=" + QByteArray::number(numbers);
    header += "\r\n" + GamesKey + QByteArray::number(games);
    header += "\r\nKey=0\r\n\r\n[Wheel]\r\n";
    return header;
}

}  // namespace WheelGameFormat

namespace WheelGameFormat {

namespace {

// Cuts blanks only, unlike QByteArray::trimmed, so a tab beside a header number stays and makes
// HeaderNumber reject it.
QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == ' ')
        ++first;
    while (last > first && text.at(last - 1) == ' ')
        --last;
    return text.mid(first, last - first);
}

// Turns HeaderNumber's false into error 13 for callers that cannot go on without the value.
qint64 HeaderValue(const QByteArray& line, qint64 highest) {
    qint64 value = 0;
    if (!HeaderNumber(line, highest, value))
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value;
}

// Starts at 1 so that 0 counts as one digit; 10 gives 2.
int DecimalDigits(qint64 value) {
    int digits = 1;
    for (; value > 9; value /= 10)
        ++digits;
    return digits;
}

QList<QByteArray> HeaderedLines(const QByteArray& content) {
    QList<QByteArray> lines = SplitLines(content);
    if (lines.size() < HeaderLine::Games)
        throw RuntimeError(RuntimeError::InputPastEnd);
    return lines;
}

}  // namespace

QByteArray GetKeyValue(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    // "Games= 120 " gives "120".
    return TrimBlanks(equals < 0 ? line : line.mid(equals + 1));
}

bool HeaderNumber(const QByteArray& line, qint64 highest, qint64& value) {
    const QByteArray text = GetKeyValue(line);
    if (text.isEmpty())
        return false;
    qint64 read = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
        // Tested after each digit, so read never exceeds highest when the next digit is added, and
        // a long run of digits cannot overflow. Leading zeros are accepted.
        if (read > highest)
            return false;
    }
    value = read;
    return true;
}

Header ReadHeader(const QByteArray& content) {
    const QList<QByteArray> lines = HeaderedLines(content);
    Header header;
    header.statusLine = GetKeyValue(lines.at(HeaderLine::Status - 1));
    // The bounds passed to HeaderValue make these narrowing casts lossless.
    header.guarantee = int(HeaderValue(lines.at(HeaderLine::Guarantee - 1), HighestSmallValue));
    header.match = int(HeaderValue(lines.at(HeaderLine::Match - 1), HighestSmallValue));
    header.numbers = int(HeaderValue(lines.at(HeaderLine::Numbers - 1), HighestSmallValue));
    header.games = qint32(HeaderValue(lines.at(HeaderLine::Games - 1), HighestGameCount));
    return header;
}

// The 70 covers the eight header lines with one digit each for guarantee and match and none for
// numbers and games. Both status texts are ten characters, so marking a wheel as custom does not
// alter its size. Guarantee 3, match 4, numbers 9 and 12 games of 6: 70 + 1 + 2 + 12 * 19 = 301.
qint64 ExpectedSize(int guarantee, int match, int numbers, qint64 games, int perGame) {
    return 70 + DecimalDigits(numbers) + DecimalDigits(games) + games * (3 * qint64(perGame) + 1) +
           (guarantee > 9 ? 1 : 0) + (match > 9 ? 1 : 0);
}

QByteArray WithEntryAdded(const QByteArray& content, const QByteArray& game) {
    QList<QByteArray> lines = HeaderedLines(content);
    const qint64 games = HeaderValue(lines.at(HeaderLine::Games - 1), HighestGameCount);
    // Stops at the highest count HeaderNumber accepts; one more would write a header that can no
    // longer be read.
    if (games >= HighestGameCount)
        throw RuntimeError(RuntimeError::Overflow);
    lines[HeaderLine::Status - 1] = CustomName;
    lines[HeaderLine::Games - 1] = GamesKey + QByteArray::number(games + 1);
    lines.append(game);
    return JoinLines(lines);
}

QByteArray WithEntryReplaced(const QByteArray& content, int n, const QByteArray& game) {
    QList<QByteArray> lines = SplitLines(content);
    if (n < FirstGameLine || n > lines.size())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    lines[HeaderLine::Status - 1] = CustomName;
    lines[n - 1] = game;
    return JoinLines(lines);
}

}  // namespace WheelGameFormat
