// Loading the header of a full lottery database (32,767 records). Reading and decoding its draws
// is measured by draw_reader_bench.
#include "bench_support.h"
#include "core/loaded_lottery.h"
#include "platform/file_system.h"

#include <QTemporaryDir>

namespace {

struct FullDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath("Cdon649a.db");
    FullDatabase() { WriteFullDatabase(path); }
};

void BM_ReadHeader(benchmark::State& state) {
    static const FullDatabase database;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDatabaseHeader(RealFileSystem(), database.path, QDate(2026, 12, 17)));
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
