#pragma once

#include <QtGlobal>
#include <array>

// The grid of wins by prize level of a checked draw or range, as the results window shows it and
// as the money windows read it: one value, so that what the user sees and what the money windows
// count cannot differ. The checks fill it (the results window, the games checks); the money
// windows (FrmWager, FrmGain) read it with `CheckedDrawRecord` and the current pool.
//
// Keno uses the cells `K(0..10)` (k numbers matched of the numbers played); Lotto and Powerball
// use `LbR(0..9)` (k regular numbers matched) and `LbE(0..9)` (k plus the bonus ball or the
// Powerball). A cell that is no prize level always counts 0.
struct PrizeCell {
    bool prize = false;  // a prize level of the lottery
    int count = 0;       // the wins at that level
    friend bool operator==(const PrizeCell&, const PrizeCell&) = default;
};

struct PrizeGrid {
    int LotteryType = 0;  // 1 Keno, 2 Lotto, 3 Powerball
    std::array<PrizeCell, 11> K{};
    std::array<PrizeCell, 10> LbR{};
    std::array<PrizeCell, 10> LbE{};

    bool isKeno() const { return LotteryType == 1; }
    // Whether the heading of column k (`LbK(k)` or `LbN(k)`) names a prize level.
    bool headingMarked(int k) const {
        if (isKeno())
            return k >= 0 && k <= 10 && K[std::size_t(k)].prize;
        return k >= 0 && k <= 9 && (LbR[std::size_t(k)].prize || LbE[std::size_t(k)].prize);
    }
    // Every count back to 0 (the prize marks stay).
    void clearCounts() {
        for (PrizeCell& cell : K)
            cell.count = 0;
        for (PrizeCell& cell : LbR)
            cell.count = 0;
        for (PrizeCell& cell : LbE)
            cell.count = 0;
    }
    // The wins of every level together.
    qint64 totalWins() const {
        qint64 sum = 0;
        for (const PrizeCell& cell : K)
            sum += cell.count;
        for (const PrizeCell& cell : LbR)
            sum += cell.count;
        for (const PrizeCell& cell : LbE)
            sum += cell.count;
        return sum;
    }
    friend bool operator==(const PrizeGrid&, const PrizeGrid&) = default;
};

// The colours of the grid (&HBBGGRR): a prize level black with white text, any other level
// &H808080 with &HC0C0C0 text; a heading black over a prize level, else &H808080.
namespace PrizeGridColour {
constexpr quint32 PrizeBack = 0x000000;
constexpr quint32 PrizeText = 0xFFFFFF;
constexpr quint32 OtherBack = 0x808080;
constexpr quint32 OtherText = 0xC0C0C0;
constexpr quint32 MarkedHeading = 0x000000;
constexpr quint32 OtherHeading = 0x808080;
constexpr quint32 cellBack(const PrizeCell& cell) { return cell.prize ? PrizeBack : OtherBack; }
constexpr quint32 cellText(const PrizeCell& cell) { return cell.prize ? PrizeText : OtherText; }
}  // namespace PrizeGridColour

// What the money windows are handed for one checked draw: the grid of that draw's wins and the
// database record of the draw. They read the pool that was checked from the current pool
// (AppState::pool); `GameFilePath` empty tells them it is a bet pool of the tickets check.
struct MoneyHandOver {
    PrizeGrid grid;
    int CheckedDrawRecord = 0;
};
