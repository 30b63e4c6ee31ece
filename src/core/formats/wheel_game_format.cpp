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
    if (lines.size() < GamesLine || !lines.at(GamesLine - 1).startsWith(GamesKey))
        throw RuntimeError(RuntimeError::TypeMismatch);
    bool ok = false;
    const int games = lines.at(GamesLine - 1).mid(GamesKey.size()).trimmed().toInt(&ok);
    if (!ok || games < 1)
        throw RuntimeError(RuntimeError::TypeMismatch);
    lines[NameLine - 1] = CustomName;
    lines[GamesLine - 1] = GamesKey + QByteArray::number(games - 1);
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
