#include "databases/database_resort.h"

#include "core/app_state.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr qsizetype RecordLength = DatabaseRecord::Length;
constexpr qsizetype HeaderLength = HeaderRecordCount * RecordLength;

// A draw record's place in the order: its day number in the high half, its record number in the
// low half, so that records of one date keep the order they stand in. Day numbers of the years
// 100 to 9999 are positive.
std::uint64_t SortKey(std::int32_t day, qsizetype record) {
    return std::uint64_t(std::uint32_t(day)) << 32 | std::uint32_t(record);
}

}  // namespace

QByteArray ResortedDatabase(const QByteArray& content) {
    if (content.size() < HeaderLength || content.size() % RecordLength != 0)
        throw RuntimeError(RuntimeError::TypeMismatch);
    const qsizetype recordCount = content.size() / RecordLength;
    if (recordCount > MaxDatabaseRecords)
        throw RuntimeError(RuntimeError::Overflow);

    const char* bytes = content.constData();
    std::vector<std::uint64_t> keys;
    keys.reserve(std::size_t(recordCount - HeaderRecordCount));
    for (qsizetype r = HeaderRecordCount; r < recordCount; ++r) {
        const std::int32_t day = DrawDayOfCode(bytes + r * RecordLength + DatabaseRecord::ContentLength);
        if (day == NoDrawDay)
            throw RuntimeError(RuntimeError::TypeMismatch);
        keys.push_back(SortKey(day, r));
    }
    std::sort(keys.begin(), keys.end());

    QByteArray resorted(content.size(), Qt::Uninitialized);
    char* out = resorted.data();
    std::memcpy(out, bytes, std::size_t(HeaderLength));
    out += HeaderLength;
    for (const std::uint64_t key : keys) {
        std::memcpy(out, bytes + qsizetype(key & 0xFFFFFFFFu) * RecordLength, std::size_t(RecordLength));
        out += RecordLength;
    }
    return resorted;
}

void ResortDatabaseFile(FileSystem& files, const QString& databasePath, const QString& workPath) {
    // A work file left by an interrupted run is never used: it goes first, and the new one is made
    // only where no file stands (so nothing reached through a link of that name is written).
    files.remove(workPath);
    try {
        const QByteArray resorted = ResortedDatabase(ReadWholeFile(files, databasePath));
        SaveFile(files, workPath, resorted, SafeSave::NoReplace);
        ReplaceFile(files, workPath, databasePath);
    } catch (...) {
        files.remove(workPath);
        throw;
    }
    files.remove(workPath);
}

void ResortLoadedDatabase(AppState& app) {
    if (app.folders.StandbyFolder.isEmpty())
        throw RuntimeError(RuntimeError::PathNotFound);
    const QString path = app.lottery.DatabasePath;
    if (path.isEmpty())
        throw RuntimeError(RuntimeError::FileNotFound);
    ResortDatabaseFile(*app.services.fileSystem, path,
                       app.folders.StandbyFolder + QLatin1String(ResortWorkFileName));
    ReloadLottery(app);
}
