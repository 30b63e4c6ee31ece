// Reading every draw of a full lottery database (32,767 records) with the draw reader, against
// the bare baseline of opening the file and reading all of it into memory, measured in the same
// run. Goal: a pass of the reader at most 4 times the raw read. The per-record path (readRecord,
// SplitDrawGroups, UnpackNumbers, DecodeDateCode) runs too, for comparison.
//
// The program counts its heap allocations (malloc, calloc and realloc, which operator new and
// Qt's containers go through) and reports them per draw.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "platform/file_system.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <string>
#include <vector>

// The C library's own allocator, under the names it also exports.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);

namespace {
std::atomic<long long> allocations{0};
}  // namespace

extern "C" void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

namespace {

// A lottery database filled to the most records a database may hold: Keno 20 of 1-80, or a
// two-draw Lotto 6/49 with one bonus ball.
struct FullDatabase {
    explicit FullDatabase(bool keno);
    QTemporaryDir dir;
    QString path;
    LotteryHeader header;
};

FullDatabase::FullDatabase(bool keno) {
    path = dir.filePath(keno ? "Cdqck80a.db" : "Cdon649a.db");
    header = WriteFullDatabase(path, keno);
}

const FullDatabase& Database(bool keno) {
    static const FullDatabase lotto(false);
    static const FullDatabase kenoDatabase(true);
    return keno ? kenoDatabase : lotto;
}

int RecordCount(const FullDatabase& database) { return database.header.LastRecord - HeaderRecordCount; }

// Every record of both databases holds its draws: one for Keno, two for the Lotto.
int DrawCount(const FullDatabase& database) {
    return database.header.LotteryType == 1 ? RecordCount(database) : 2 * RecordCount(database);
}

void ReportAllocations(benchmark::State& state, long long counted, const FullDatabase& database) {
    const double passes = double(state.iterations());
    state.counters["draws"] = DrawCount(database);
    state.counters["allocs/pass"] = double(counted) / passes;
    state.counters["allocs/record"] = double(counted) / passes / RecordCount(database);
    state.counters["allocs/draw"] = double(counted) / passes / DrawCount(database);
}

// (a) The baseline: open the file and read all of it into memory.
void BM_RawRead(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    std::vector<char> memory(std::size_t(database.header.DatabaseFileSize));
    for (auto _ : state) {
        QFile file(database.path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
            file.read(memory.data(), qint64(memory.size())) != qint64(memory.size()))
            state.SkipWithError("cannot read the database");
        benchmark::DoNotOptimize(memory.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * qint64(memory.size()));
}
BENCHMARK_CAPTURE(BM_RawRead, lotto, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_RawRead, keno, true)->Unit(benchmark::kMicrosecond);

// (b) The reader decoding every draw into the caller's vector, reserved by the first pass. A pass
// builds its reader, as a check or a statistic does.
void BM_DrawReader(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    std::vector<DecodedDraw> draws;
    const long long before = allocations.load();
    for (auto _ : state) {
        draws.clear();
        DrawReader reader(RealFileSystem(), database.header);
        reader.read(database.path, FirstDrawRecord, database.header.LastRecord, draws);
        benchmark::DoNotOptimize(draws.data());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, allocations.load() - before, database);
    if (int(draws.size()) != DrawCount(database))
        state.SkipWithError("the reader missed draws");
}
BENCHMARK_CAPTURE(BM_DrawReader, lotto, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawReader, keno, true)->Unit(benchmark::kMicrosecond);

// (c) One pass over every draw as a check or a tally makes it: the reader reads the file in pieces
// of about 64 KB and hands the draws over a chunk at a time, each written whole into memory before
// it is handed over; what the pass then does with them is its own work, not the reader's.
void BM_DrawPass(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    const long long before = allocations.load();
    int seen = 0;
    for (auto _ : state) {
        DrawReader reader(RealFileSystem(), database.header);
        seen = reader.read(database.path, FirstDrawRecord, database.header.LastRecord,
                           [](const DecodedDraw* draws, int, int) {
                               benchmark::DoNotOptimize(draws);
                               benchmark::ClobberMemory();
                           });
    }
    ReportAllocations(state, allocations.load() - before, database);
    if (seen != DrawCount(database))
        state.SkipWithError("the reader missed draws");
}
BENCHMARK_CAPTURE(BM_DrawPass, lotto, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_DrawPass, keno, true)->Unit(benchmark::kMicrosecond);

// The per-record path that the reader replaces for whole passes.
void BM_PerRecord(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    const LotteryHeader& header = database.header;
    const long long before = allocations.load();
    for (auto _ : state) {
        DatabaseFile file(RealFileSystem(), database.path);
        file.openRead();
        qint64 total = 0;
        for (int n = FirstDrawRecord; n <= header.LastRecord; ++n) {
            const DatabaseRecord record = file.readRecord(n);
            const DrawGroups groups = SplitDrawGroups(record.Content, header.LotteryType);
            total += UnpackNumbers(groups.Draw1Numbers, QString()).size() +
                     UnpackNumbers(groups.Draw1Extras, QString()).size() +
                     UnpackNumbers(groups.Draw2Numbers, QString()).size() +
                     UnpackNumbers(groups.Draw2Extras, QString()).size();
            total += DecodeDateCode(record.DrawDate).toJulianDay();
        }
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, allocations.load() - before, database);
}
BENCHMARK_CAPTURE(BM_PerRecord, lotto, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PerRecord, keno, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioLine> lines;
    for (const std::string kind : {"lotto", "keno"}) {
        const std::string raw = "BM_RawRead/" + kind;
        lines.push_back({"BM_DrawPass/" + kind, raw, 4});
        lines.push_back({"BM_DrawReader/" + kind, raw});
        lines.push_back({"BM_PerRecord/" + kind, raw});
    }
    RatioReporter reporter("the raw read", lines);
    return RunBenchmarks(argc, argv, reporter);
}
