// Loading a full lottery database: the header, then every draw read and decoded.
#include "core/database_file.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "platform/file_system.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// A two-draw Lotto 6/49 with one bonus ball, filled to the most records a database may hold.
struct FullDatabase {
    QTemporaryDir dir;
    QString path;

    FullDatabase() {
        path = dir.filePath("Cdon649a.db");
        LotteryHeader header;
        header.CountryName = QStringLiteral("Canada");
        header.StateName = QStringLiteral("Ontario");
        header.LotteryName = QStringLiteral("Lotto 6/49");
        header.LotteryType = 2;
        header.BallsDrawn = 6;
        header.HighestNumber = 49;
        header.ExtraBallCount = 1;
        header.DrawsPerDay = 2;
        header.DrawDays = QStringLiteral("1111111");
        QList<DatabaseRecord> records = HeaderRecords(header);
        QDate date(1920, 1, 1);
        for (int n = HeaderRecordCount + 1; n <= MaxDatabaseRecords; ++n, date = date.addDays(1)) {
            const auto group = [&](int first, int count) {
                PackedText packed;
                for (int i = 0; i < count; ++i)
                    packed.append(NumberAlphabet[1 + (first + i * 7) % 49]);
                std::sort(packed.begin(), packed.end());
                return packed;
            };
            DatabaseRecord record;
            record.Content = JoinDrawGroups({group(n, 6), group(n + 3, 1), group(n + 5, 6), group(n + 9, 1)}, 2);
            record.DrawDate = DateCode(date);
            records.append(record);
        }
        WriteDatabaseFile(RealFileSystem(), path, records);
    }
};

const FullDatabase& Database() {
    static const FullDatabase database;
    return database;
}

void BM_ReadHeader(benchmark::State& state) {
    const QString& path = Database().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDatabaseHeader(path, QDate(2026, 12, 17)));
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMicrosecond);

void BM_ReadAndDecodeEveryDraw(benchmark::State& state) {
    const QString& path = Database().path;
    for (auto _ : state) {
        const LotteryHeader header = ReadDatabaseHeader(path, QDate(2026, 12, 17));
        DatabaseFile file(path);
        file.openRead();
        qint64 total = 0;
        for (int n = FirstDrawRecord; n <= header.LastRecord; ++n) {
            const DatabaseRecord record = file.readRecord(n);
            const DrawGroups groups = SplitDrawGroups(record.Content, header.LotteryType);
            total += UnpackNumbers(groups.Draw1Numbers, QString()).size() +
                     UnpackNumbers(groups.Draw1Extras, QString()).size() +
                     UnpackNumbers(groups.Draw2Numbers, QString()).size() +
                     UnpackNumbers(groups.Draw2Extras, QString()).size();
            total += DecodeDateCode(record.DrawDate).day();
        }
        benchmark::DoNotOptimize(total);
        state.counters["draws"] = header.LastRecord - HeaderRecordCount;
    }
}
BENCHMARK(BM_ReadAndDecodeEveryDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
