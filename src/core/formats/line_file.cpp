/*
 * Splits text into lines, joins them again and reads number fields at fixed positions. Splitting
 * accepts mixed line ends but joining writes only CR LF, so content that passes through both can
 * change its length even where no line was edited.
 */
#include "core/formats/line_file.h"

QList<QByteArray> SplitLines(const QByteArray& content) {
    QList<QByteArray> lines;
    qint64 start = 0;
    for (qint64 i = 0; i < content.size(); ++i) {
        const char c = content.at(i);
        if (c == '\r' || c == '\n') {
            lines << content.mid(start, i - start);
            // CR LF is one line end; without this skip its LF would add an empty line.
            if (c == '\r' && i + 1 < content.size() && content.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Content that finishes with a line end gets no extra empty line: "a", CR, LF is one line.
    if (start < content.size())
        lines << content.mid(start);
    return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines) {
    QByteArray result;
    for (const QByteArray& line : lines)
        result += line + "\r\n";
    return result;
}

QByteArray WithoutLine(const QByteArray& content, int n) {
    QList<QByteArray> lines = SplitLines(content);
    if (n < 1 || n > lines.size())
        return content;
    lines.removeAt(n - 1);
    return JoinLines(lines);
}

QByteArray FirstLine(const QByteArray& head) {
    for (qsizetype i = 0; i < head.size(); ++i)
        if (head.at(i) == '\r' || head.at(i) == '\n')
            return head.left(i);
    return head;
}

bool NumberField(const QByteArray& line, int position, int length, qint64& value) {
    if (line.size() < position - 1 + length)
        return false;
    const QByteArray field = line.mid(position - 1, length).trimmed();
    if (field.isEmpty())
        return false;
    // Only digits pass, so a sign or a blank between digits fails, and value is left untouched.
    for (const char c : field)
        if (c < '0' || c > '9')
            return false;
    value = field.toLongLong();
    return true;
}
