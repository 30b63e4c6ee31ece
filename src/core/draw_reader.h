#pragma once

#include "core/app_state.h"

#include <QDate>
#include <QString>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class FileSystem;

// A set of lottery numbers as the bits of a 128-bit mask: bit n stands for the number n (1 to 99
// are used). Matches are an AND and a count of the bits.
struct NumberMask {
    std::uint64_t low = 0;   // numbers 0 to 63
    std::uint64_t high = 0;  // numbers 64 to 127

    // Adds the number n; a number outside 0 to 127 is ignored.
    constexpr void set(int n) {
        if (unsigned(n) < 64)
            low |= std::uint64_t(1) << n;
        else if (unsigned(n) < 128)
            high |= std::uint64_t(1) << (n - 64);
    }
    // Whether the number n is in the set; false for a number outside 0 to 127.
    constexpr bool test(int n) const {
        if (unsigned(n) < 64)
            return (low >> n) & 1;
        return unsigned(n) < 128 && ((high >> (n - 64)) & 1);
    }
    constexpr int count() const { return PopCount(low) + PopCount(high); }
    constexpr bool isEmpty() const { return (low | high) == 0; }

    // Calls f(n) for each number of the set, in ascending order.
    template <typename F>
    constexpr void forEach(F&& f) const {
        for (std::uint64_t bits = low; bits != 0; bits &= bits - 1)
            f(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits != 0; bits &= bits - 1)
            f(64 + std::countr_zero(bits));
    }

    // The set bits of a word. Without a POPCNT instruction in the target (plain x86-64), GCC makes
    // std::popcount a call to a library routine; these few bit operations stay inline.
    static constexpr int PopCount(std::uint64_t bits) {
#if defined(__x86_64__) && !defined(__POPCNT__)
        bits -= (bits >> 1) & 0x5555555555555555u;
        bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return int((bits * 0x0101010101010101u) >> 56);
#else
        return std::popcount(bits);
#endif
    }

    constexpr NumberMask& operator|=(NumberMask other) {
        low |= other.low;
        high |= other.high;
        return *this;
    }
    friend constexpr NumberMask operator|(NumberMask a, NumberMask b) { return a |= b; }
    friend constexpr NumberMask operator&(NumberMask a, NumberMask b) { return {a.low & b.low, a.high & b.high}; }
    friend constexpr bool operator==(NumberMask, NumberMask) = default;
};

// The day number of a draw whose date code cannot be decoded.
constexpr std::int32_t NoDrawDay = std::numeric_limits<std::int32_t>::min();

// The day number (QDate::toJulianDay) of the four-byte `DateCode` at code, with the roll-over of
// DecodeDateCode (day 0 is the last day of the month before, day 31 of February lies in March,
// month 13 is January of the next year). NoDrawDay where DecodeDateCode raises an error: a byte
// outside the number alphabet (a blank too), a year below 100 or a day past 31 December 9999.
std::int32_t DrawDayOfCode(const char* code);

// One draw as the reader decodes it: 40 bytes, nothing on the heap.
//
// The numbers are kept only as masks, which is what the matches and counts work on. Every group is
// stored in ascending order, so the ascending order of NumberMask::forEach is the order of the
// record and "the first k numbers of a group" are its k lowest; a count is NumberMask::count. A
// number 0, a number beyond the lottery's range and a byte outside the number alphabet are left
// out of the masks, so a count or a match never indexes past a table sized for the lottery; a
// number written twice in a damaged group is in its mask once.
struct DecodedDraw {
    NumberMask numbers;            // regular numbers 1..HighestNumber (Keno: every drawn number)
    NumberMask extras;             // Lotto bonus numbers, or the Powerball; empty for Keno
    std::int32_t day = NoDrawDay;  // the draw date as a day number, NoDrawDay when its code is bad
    std::int16_t record = 0;       // record number in the database (FirstDrawRecord = first draw)
    std::int16_t drawIndex = 0;    // 0 the first draw of the record, 1 the second

    bool hasDate() const { return day != NoDrawDay; }
    // The draw date; an invalid date when its code is bad.
    QDate date() const { return hasDate() ? QDate::fromJulianDay(day) : QDate(); }
};

// Reads the draws of a lottery database in one block and decodes them without allocating per
// record: the way for passes over many draws (checks, statistics, list fills), and every range of
// draws goes through it. A single record is read with DatabaseFile::readRecord.
// bench/draw_reader_bench measures a pass against a bare read of the whole file.
//
// The records are split as SplitDrawGroups splits them: Keno (LotteryType 1) takes the whole
// 30-byte content as its numbers and has one draw per record; Lotto (2) and Powerball (any other
// type) take positions 1-9 and 10-15 as the first draw's numbers and extras, 16-24 and 25-30 as
// the second draw's. A Lotto extra is a number of the regular range; a Powerball extra is a number
// from PowerballLowest to PowerballHighest, kept even above HighestNumber.
//
// The first draw of a record is always given, blank or not. The second is given when positions
// 16-24 (`Draw2Numbers`) hold any byte other than a blank, whatever `DrawsPerDay` says: that is
// the test by which the checks and the statistics take a second draw. Its extras alone do not make
// one.
//
// A number above HighestNumber (left by an editor that lowered it) is in no mask, so every reader
// of draws leaves it out of its tables; only the draw editor's list (read with a highest number of
// 99) and the printout (from the stored bytes) show it as stored.
//
// The file opens through the file system seam (platform/file_system.h), as every read of a data
// file does, so that a test can refuse the open or fail a read.
class DrawReader {
public:
    DrawReader(FileSystem& files, const LotteryHeader& header);
    ~DrawReader();
    DrawReader(DrawReader&&) noexcept;
    DrawReader& operator=(DrawReader&&) noexcept;

    // Reads records first..last of the database at path and appends their draws to draws, in
    // record order, the first draw of a record before its second; the vector is reserved once for
    // the whole range. The range is cut to the draw records the file holds: records before
    // FirstDrawRecord are the header and never read as draws, and a record past the end of the
    // file or past MaxDatabaseRecords is not read. A last record cut short reads with blanks in
    // place of its missing bytes. Returns the number of draws appended. Throws RuntimeError 53 for
    // a missing file, 70 (access refused) or 75 for one that cannot be opened, 57 when the read
    // fails.
    int read(const QString& path, int first, int last, std::vector<DecodedDraw>& draws);

    // The same range, handed over a chunk at a time instead of kept: visit(draws, count,
    // recordsLeft), any callable, gets each chunk of decoded draws in record order (valid during
    // the call only) and the number of records still to come (0 with the last chunk). The way for
    // one pass that needs no draw twice (a check, a tally): the file is read in pieces of about
    // 64 KB, each decoded a chunk at a time while its bytes are in the cache, so that a pass over a
    // whole database holds no more than a piece and a chunk. Returns the number of draws handed
    // over. The errors are those of the read into a vector; what visit throws ends the pass.
    template <typename Visit>
        requires std::invocable<Visit&, const DecodedDraw*, int, int>
    int read(const QString& path, int first, int last, Visit&& visit) {
        const Pass pass(*this, path, first, last);
        int total = 0;
        for (Chunk chunk; nextChunk(chunk);) {
            total += chunk.count;
            visit(chunk.draws, chunk.count, chunk.recordsLeft);
        }
        return total;
    }

private:
    // The core of a pass, kept out of the template: open() opens the file and finds the range,
    // nextChunk() reads the next piece when the last is used up and decodes a chunk of it, close()
    // closes the file.
    struct Chunk {
        const DecodedDraw* draws = nullptr;
        int count = 0;
        int recordsLeft = 0;
    };
    class Pass {
    public:
        Pass(DrawReader& reader, const QString& path, int first, int last) : reader_(reader) {
            reader.open(path, first, last);
        }
        ~Pass() { reader_.close(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        DrawReader& reader_;
    };
    void open(const QString& path, int first, int last);
    bool nextChunk(Chunk& chunk);
    void close() noexcept;
    bool readPiece();

    static constexpr int ChunkRecords = 256;
    static constexpr int PieceRecords = 2048;  // 64 KB
    struct Decoder;  // the byte tables and the decoding loops
    struct Source;   // the file of the pass and where it stands
    FileSystem* files_;
    std::unique_ptr<const Decoder> decoder_;
    std::unique_ptr<Source> source_;
    std::unique_ptr<DecodedDraw[]> chunk_;
};
