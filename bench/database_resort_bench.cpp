// Resorting a full lottery database (32,767 records), against the bare baseline of reading the
// file into memory and writing it back, measured in the same run.
//
// The resort reads the file, sorts it in memory, saves the work file and then copies it over the
// database, each save through a work file and a rename: the bytes are written twice and read twice,
// so its floor is about twice the bare read and write, plus the sort. Goal: at most 6 times the
// bare read and write on a file system whose sync returns at once (a save also makes its bytes
// durable with fsync, which the bare write does not, and which measures the disk rather than the
// program; the durable resort runs too, for comparison). The sort alone runs as well.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/number_codes.h"
#include "databases/database_resort.h"
#include "platform/file_system.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The real file system without the wait for the disk.
class NoSyncFileSystem : public FileSystem {
public:
    int sync(QFile&) override { return 0; }
};

// A Lotto 6/49 database of 32,767 records, its draws in date order but for every 97th, dated a
// few years back, as if each had been written out of order.
struct FullDatabase {
    FullDatabase();
    QTemporaryDir dir;
    QString path;
    QString workPath;
    QByteArray bytes;
};

FullDatabase::FullDatabase() {
    path = dir.filePath("Cdon649a.db");
    workPath = dir.filePath(ResortWorkFileName);
    QList<DatabaseRecord> records = HeaderRecords(BenchHeader());
    QDate date(1940, 1, 1);
    for (int n = FirstDrawRecord; n <= MaxDatabaseRecords; ++n, date = date.addDays(1)) {
        DatabaseRecord record;
        for (int i = 0; i < 6; ++i)
            record.Content[i] = NumberAlphabet[1 + (n + 7 * i) % 49];
        record.DrawDate = DateCode(n % 97 == 0 ? date.addYears(-5) : date);
        records.append(record);
    }
    WriteDatabaseFile(RealFileSystem(), path, records);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
}

FullDatabase& Database() {
    static FullDatabase database;
    return database;
}

// Puts the unsorted database back before each pass, outside the timing.
void Restore(benchmark::State& state, const FullDatabase& database) {
    QFile file(database.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(database.bytes) != database.bytes.size())
        state.SkipWithError("cannot write the database");
}

// The baseline: read the whole file into memory and write it back over itself.
void BM_BareReadWrite(benchmark::State& state) {
    FullDatabase& database = Database();
    for (auto _ : state) {
        QFile in(database.path);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the database");
        const QByteArray content = in.readAll();
        in.close();
        QFile out(database.path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
            state.SkipWithError("cannot write the database");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * database.bytes.size());
}
BENCHMARK(BM_BareReadWrite)->Unit(benchmark::kMicrosecond);

// The sort alone, in memory.
void BM_SortInMemory(benchmark::State& state) {
    const FullDatabase& database = Database();
    for (auto _ : state) {
        QByteArray resorted = ResortedDatabase(database.bytes);
        benchmark::DoNotOptimize(resorted.data());
    }
    state.SetBytesProcessed(state.iterations() * database.bytes.size());
}
BENCHMARK(BM_SortInMemory)->Unit(benchmark::kMicrosecond);

void BM_Resort(benchmark::State& state, bool durable) {
    FullDatabase& database = Database();
    NoSyncFileSystem noSync;
    FileSystem& files = durable ? RealFileSystem() : noSync;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(state, database);
        state.ResumeTiming();
        ResortDatabaseFile(files, database.path, database.workPath);
    }
    state.SetBytesProcessed(state.iterations() * database.bytes.size());
}
BENCHMARK_CAPTURE(BM_Resort, without_sync, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Resort, durable, true)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare read and write",
                           {{"BM_SortInMemory", "BM_BareReadWrite"},
                            {"BM_Resort/without_sync", "BM_BareReadWrite", 6},
                            {"BM_Resort/durable", "BM_BareReadWrite"}});
    return RunBenchmarks(argc, argv, reporter);
}
