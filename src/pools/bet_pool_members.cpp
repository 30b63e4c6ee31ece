#include "pools/bet_pool_members.h"

#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"

namespace {

FileSystem& filesOf(const AppState& app) { return app.services.fileSystem ? *app.services.fileSystem : RealFileSystem(); }

QString statusMark(int status) { return status == 1 ? QStringLiteral("(+) ") : QStringLiteral("(-) "); }

}  // namespace

QString PlayerListLine(const CurrentPool& pool, int p) {
    const int i = p - 1;
    if (i < 0 || i >= pool.PlayerNames.size())
        return QString();
    return QStringLiteral("(%1)  ").arg(pool.PlayerSetCount.value(i), 2, 10, QLatin1Char('0')) +
           statusMark(pool.PlayerStatus.value(i)) + pool.PlayerNames[i];
}

QString ChosenPlayerLine(const CurrentPool& pool, int p) {
    const int i = p - 1;
    if (i < 0 || i >= pool.PlayerNames.size())
        return QString();
    return statusMark(pool.PlayerStatus.value(i)) + pool.PlayerNames[i];
}

void WriteBetPoolRecord(AppState& app, const QString& path, int n, const QByteArray& record) {
    if (record.size() != BetPoolRecord::Length)
        throw RuntimeError(RuntimeError::InvalidCall);
    FileSystem& files = filesOf(app);
    QByteArray content = ReadWholeFile(files, path);
    const qint64 length = content.size();
    if (length < BetPoolLayout::EmptyPoolLength ||
        (length - BetPoolLayout::EmptyPoolLength) % BetPoolLayout::PlayerBlockLength != 0 || n < 1 ||
        qint64(n) * BetPoolRecord::Length > length)
        throw RuntimeError(RuntimeError::InputPastEnd);
    BetPoolRecord slot;
    slot.Content = record;
    PutBetPoolRecord(content, n, slot);
    WriteFileSafely(files, path, content);
}

QByteArray PlayerSetRecord(const QByteArray& newSetRecord, int playerStatus) {
    QByteArray record = newSetRecord;
    if (!record.isEmpty())
        record[0] = playerStatus == 1 ? '1' : '0';
    return record;
}
