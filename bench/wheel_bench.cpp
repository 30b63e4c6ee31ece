// Writing a full wheel, against the bare baseline of saving the same bytes, made beforehand,
// through the same kind of save (a new file, never over an existing one), in the same run.
//
// Two designs: 3 numbers per game over 40 (9,880 games, the most a full wheel may have) and 8 over
// 15 (160,951 bytes, the largest file). The generation makes each game by one next-combination
// step into a block that goes to the save in large pieces, asks its window's stop hook after every
// game and gives it the progress on a time budget (here a figure and a flag, as the window's are).
// Goal: at most 2 times the baseline. The generation without hooks runs too, for comparison.
#include "bench_support.h"
#include "core/safe_save.h"
#include "platform/file_system.h"
#include "wheels/full_wheel.h"
#include "wheels/wheel_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const FullWheelDesign kDesigns[] = {{3, 40}, {8, 15}};

// The bytes of the design's wheel, made once by the generator itself.
const QByteArray& WheelBytes(int design) {
    static const auto make = [](const FullWheelDesign& wheel) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("made.wl"));
        WriteFullWheel(RealFileSystem(), path, wheel);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    static const QByteArray bytes[] = {make(kDesigns[0]), make(kDesigns[1])};
    return bytes[design];
}

QString TargetPath(const QTemporaryDir& dir, int design) {
    const FullWheelDesign& wheel = kDesigns[design];
    return dir.filePath(WheelFileName(wheel.numbersPerGame, wheel.numbersPerGame, wheel.numbersWheeled,
                                      wheel.numbersPerGame, 'a'));
}

void BM_SaveMadeBytes(benchmark::State& state, int design) {
    const QByteArray& bytes = WheelBytes(design);
    QTemporaryDir dir;
    const QString path = TargetPath(dir, design);
    FileSystem& files = RealFileSystem();
    for (auto _ : state) {
        SafeSave save(files, path, SafeSave::NoReplace);
        save.open();
        save.write(bytes);
        save.commit();
        QFile::remove(path);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(BM_SaveMadeBytes, pick3_over40, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveMadeBytes, pick8_over15, 1)->Unit(benchmark::kMicrosecond);

void BM_GenerateWheel(benchmark::State& state, int design, bool withHooks) {
    const qint64 size = WheelBytes(design).size();
    QTemporaryDir dir;
    const QString path = TargetPath(dir, design);
    FileSystem& files = RealFileSystem();
    qint64 shown = 0;
    bool stop = false;
    FullWheelHooks hooks;
    if (withHooks) {
        hooks.progress = [&](qint64 written, qint64 games) { shown = written * 100 / games; };
        hooks.stopRequested = [&] { return stop; };
    }
    for (auto _ : state) {
        if (WriteFullWheel(files, path, kDesigns[design], hooks) != FullWheelOutcome::Written)
            state.SkipWithError("the wheel was not written");
        QFile::remove(path);
    }
    benchmark::DoNotOptimize(shown);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK_CAPTURE(BM_GenerateWheel, pick3_over40, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWheel, pick8_over15, 1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWheel, pick3_over40_no_hooks, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWheel, pick8_over15_no_hooks, 1, false)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("saving the same bytes made beforehand",
                           {{"BM_GenerateWheel/pick3_over40", "BM_SaveMadeBytes/pick3_over40", 2},
                            {"BM_GenerateWheel/pick8_over15", "BM_SaveMadeBytes/pick8_over15", 2},
                            {"BM_GenerateWheel/pick3_over40_no_hooks", "BM_SaveMadeBytes/pick3_over40"},
                            {"BM_GenerateWheel/pick8_over15_no_hooks", "BM_SaveMadeBytes/pick8_over15"}});
    return RunBenchmarks(argc, argv, reporter);
}
