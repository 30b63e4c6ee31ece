#include "wheels/full_wheel.h"

#include "core/app_state.h"
#include "core/file_moves.h"
#include "core/formats/wheel_game_format.h"
#include "core/safe_save.h"
#include "platform/runtime_error.h"
#include "wheels/wheel_file.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <array>

namespace {

// The decimal digits of a count.
int Digits(quint64 value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Writes the line of the positions, as two digits each with one blank between them, followed by
// CR LF, at out: 3k + 1 bytes.
char* PutGameLine(char* out, std::span<const int> positions) {
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i > 0)
            *out++ = ' ';
        *out++ = char('0' + positions[i] / 10);
        *out++ = char('0' + positions[i] % 10);
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The games go to the save in blocks of about this many bytes.
constexpr qsizetype BlockBytes = 64 * 1024;

}  // namespace

quint64 Combinations(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    // After step i the value is C(n - k + i, i), a whole number, so each division is exact.
    quint64 value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * quint64(n - k + i) / quint64(i);
    return value;
}

qint64 FullWheelDesign::fileSize() const {
    const quint64 count = games();
    return qint64(70 + Digits(quint64(numbersWheeled)) + Digits(count) + count * quint64(3 * numbersPerGame + 1));
}

bool FullWheelDesign::writable() const {
    return numbersPerGame >= FullWheel::MinNumbersPerGame && numbersPerGame <= FullWheel::MaxNumbersPerGame &&
           numbersWheeled >= numbersPerGame && numbersWheeled <= FullWheel::MaxNumbersWheeled &&
           games() <= quint64(FullWheel::MaxGames);
}

QString FreeFullWheelName(const QString& wheelFolder, const FullWheelDesign& design) {
    const int k = design.numbersPerGame;
    return FindFreeWheelName(wheelFolder, k, k, design.numbersWheeled, k);
}

QString NewFullWheelPath(AppState& app, const FullWheelDesign& design) {
    const int k = design.numbersPerGame;
    return NewWheelPath(app, k, k, design.numbersWheeled, k);
}

QString GameLineText(std::span<const int> positions) {
    if (positions.empty())
        return QString();
    QByteArray line(qsizetype(3 * positions.size() + 1), Qt::Uninitialized);
    PutGameLine(line.data(), positions);
    line.chop(2);
    return QString::fromLatin1(line);
}

bool NextCombination(std::span<int> positions, int numbers) {
    const int k = int(positions.size());
    // The rightmost position below its highest value n - k + 1 + i moves up by one; every position
    // after it follows on from it.
    int i = k - 1;
    while (i >= 0 && positions[size_t(i)] >= numbers - k + 1 + i)
        --i;
    if (i < 0)
        return false;
    ++positions[size_t(i)];
    for (int j = i + 1; j < k; ++j)
        positions[size_t(j)] = positions[size_t(j - 1)] + 1;
    return true;
}

FullWheelPreview PreviewFullWheel(const FullWheelDesign& design) {
    constexpr qint64 Shown = 10;
    FullWheelPreview preview;
    const int k = design.numbersPerGame, n = design.numbersWheeled;
    const quint64 games = design.games();
    if (k < 1 || games == 0)
        return preview;
    std::array<int, FullWheel::MaxNumbersPerGame> store{};
    if (k > int(store.size()))
        return preview;
    const std::span<int> positions(store.data(), size_t(k));
    for (int i = 0; i < k; ++i)
        positions[size_t(i)] = i + 1;
    for (qint64 number = 1;; ++number) {
        preview.first.append({number, GameLineText(positions)});
        if (number == Shown || !NextCombination(positions, n))
            break;
    }
    if (games >= quint64(Shown)) {
        for (int i = 0; i < k; ++i)
            positions[size_t(i)] = n - k + 1 + i;
        preview.last = PreviewGame{qint64(games), GameLineText(positions)};
    }
    return preview;
}

FullWheelOutcome WriteFullWheel(FileSystem& files, const QString& path, const FullWheelDesign& design,
                                const FullWheelHooks& hooks) {
    if (!design.writable())
        throw RuntimeError(RuntimeError::InvalidCall);
    const int k = design.numbersPerGame, n = design.numbersWheeled;
    const qint64 games = qint64(design.games());
    const qsizetype lineBytes = 3 * k + 1;

    SafeSave save(files, path, SafeSave::NoReplace);
    save.open();
    save.write(WheelGameFormat::WheelHeaderLines(WheelGameFormat::WheelStatus::Original, k, k, n, games));

    // The games are made into a block that goes to the save whenever it is full.
    QByteArray block(std::min<qsizetype>(qsizetype(games) * lineBytes, BlockBytes + lineBytes), Qt::Uninitialized);
    char* const blockStart = block.data();
    char* const blockFull = blockStart + (block.size() - lineBytes);
    char* out = blockStart;

    // The progress goes out at the first game, at the last one, and in between whenever the time
    // budget has passed; the clock is read every few games only.
    constexpr qint64 ClockEvery = 64;
    QElapsedTimer sinceProgress;

    std::array<int, FullWheel::MaxNumbersPerGame> store{};
    const std::span<int> positions(store.data(), size_t(k));
    for (int i = 0; i < k; ++i)
        positions[size_t(i)] = i + 1;
    for (qint64 written = 1;; ++written) {
        out = PutGameLine(out, positions);
        if (out > blockFull) {
            save.write(blockStart, out - blockStart);
            out = blockStart;
        }
        if (hooks.progress &&
            (written == 1 || written == games ||
             (written % ClockEvery == 0 && sinceProgress.elapsed() >= hooks.progressBudgetMs))) {
            hooks.progress(written, games);
            sinceProgress.start();
        }
        if (hooks.stopRequested && hooks.stopRequested())
            return FullWheelOutcome::Stopped;  // the save, never committed, removes its work file
        if (!NextCombination(positions, n))
            break;
    }
    save.write(blockStart, out - blockStart);
    save.commit();
    return FullWheelOutcome::Written;
}
