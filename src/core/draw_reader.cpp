#include "core/draw_reader.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cstring>
#include <utility>

static_assert(sizeof(DecodedDraw) == 40, "a decoded draw stays small: keep its fields packed");

namespace {

constexpr int ContentLength = DatabaseRecord::ContentLength;
constexpr qint64 RecordLength = DatabaseRecord::Length;

// The positions (0-based) and widths of the groups of a Lotto or Powerball record.
constexpr int Numbers1 = 0, Extras1 = 9, Numbers2 = 15, Extras2 = 24;
constexpr int NumbersWidth = 9, ExtrasWidth = 6;

using CodeTable = std::array<std::int8_t, 256>;

CodeTable MakeCodeTable() {
    CodeTable table;
    for (int b = 0; b < 256; ++b)
        table[b] = std::int8_t(NumberOfCode(char(b)));
    return table;
}

// The days from 1 January 1970 to the first day of a month (1..12) of a year of the proleptic
// Gregorian calendar, as QDate counts it: the year is counted from 1 March, so that the leap day
// ends it, in eras of 400 years.
constexpr std::int32_t DaysOfMonthStart(std::int32_t year, std::int32_t month) {
    year -= month <= 2;
    const std::int32_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int32_t yearOfEra = year - era * 400;
    const std::int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const std::int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr std::int32_t JulianDayOf1970 = 2440588;
// 31 December 9999, the last day a date code may stand for.
constexpr std::int32_t LastCodedDay = 5373484;
static_assert(DaysOfMonthStart(1970, 1) == 0);
static_assert(DaysOfMonthStart(2000, 3) == 11017);

// The day number of day 0 of the month of a date code (its first three bytes), NoDrawDay when they
// are not alphabet characters or the year is below 100. The month counts on from January of the
// year, so that month 0 and month 13 roll over as DecodeDateCode rolls them.
std::int32_t MonthDayZero(const CodeTable& codes, const unsigned char* code) {
    const int century = codes[code[0]], yearInCentury = codes[code[1]], month = codes[code[2]];
    const int year = century * 100 + yearInCentury;
    if ((century | yearInCentury | month) < 0 || year < 100)
        return NoDrawDay;
    const int months = year * 12 + month - 1;  // months since January of year 0; never negative here
    return JulianDayOf1970 + DaysOfMonthStart(months / 12, months % 12 + 1) - 1;
}

// The day number of a date code: day 0 of its month plus its day, which rolls over into the next
// months (day 31 of February) or back (day 0). Consecutive draws mostly share their month, so the
// month of the last code is kept.
struct DayDecoder {
    const CodeTable& codes;
    std::uint32_t month = 0xFFFFFFFFu;  // the first three bytes of the last code; never a real key
    std::int32_t dayZero = NoDrawDay;

    std::int32_t operator()(const unsigned char* code) {
        const std::uint32_t key = code[0] | std::uint32_t(code[1]) << 8 | std::uint32_t(code[2]) << 16;
        if (key != month) {
            month = key;
            dayZero = MonthDayZero(codes, code);
        }
        const int day = codes[code[3]];
        // NoDrawDay is the lowest int32: it takes no day added (nor a day of -1, a blank).
        if (day < 0 || dayZero == NoDrawDay)
            return NoDrawDay;
        const std::int32_t result = dayZero + day;
        return result > LastCodedDay ? NoDrawDay : result;
    }
};

// A number mask as one 16-byte vector, so that OR-ing a table entry is one load and one OR.
using MaskWords = std::uint64_t __attribute__((vector_size(16)));

inline NumberMask ToMask(MaskWords words) {
    static_assert(sizeof(NumberMask) == sizeof(MaskWords));
    NumberMask mask;
    std::memcpy(static_cast<void*>(&mask), &words, sizeof mask);  // the low word first in both
    return mask;
}

// The mask of the first Count bytes of a group, Count known when compiling: no test per byte.
template <std::size_t... Offsets>
[[gnu::always_inline]] inline NumberMask GatherAll(const MaskWords* table, const unsigned char* bytes,
                                                   std::index_sequence<Offsets...>) {
    MaskWords even = {0, 0}, odd = {0, 0};
    ((void)((Offsets % 2 ? odd : even) |= table[bytes[Offsets]]), ...);
    return ToMask(even | odd);
}

template <int Count>
[[gnu::always_inline]] inline NumberMask GatherAll(const MaskWords* table, const unsigned char* bytes) {
    return GatherAll(table, bytes, std::make_index_sequence<std::size_t(Count)>());
}

// The same through a table of the low words alone, for a lottery whose numbers and extras are all
// below 64: one load and one OR a byte.
template <std::size_t... Offsets>
[[gnu::always_inline]] inline NumberMask GatherLow(const std::uint64_t* table, const unsigned char* bytes,
                                                   std::index_sequence<Offsets...>) {
    std::uint64_t even = 0, odd = 0;
    ((void)((Offsets % 2 ? odd : even) |= table[bytes[Offsets]]), ...);
    return NumberMask{even | odd, 0};
}

template <int Count>
[[gnu::always_inline]] inline NumberMask GatherLow(const std::uint64_t* table, const unsigned char* bytes) {
    return GatherLow(table, bytes, std::make_index_sequence<std::size_t(Count)>());
}

inline std::uint64_t Word(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

constexpr std::uint64_t Blanks = 0x2020202020202020u;

// Whether the nine bytes of a second draw's numbers are all blanks.
inline bool BlankNumbers(const unsigned char* bytes) { return Word(bytes) == Blanks && bytes[8] == ' '; }

// The error of an open that failed with errno error: 53 for a file gone meanwhile, 70 for access
// refused, 75 for anything else.
[[noreturn]] void ThrowOpenError(int error, const QString& path) {
    const int number = FileErrorOfErrno(error, path).number;
    if (number == RuntimeError::FileNotFound || number == RuntimeError::PermissionDenied)
        throw RuntimeError(number);
    throw RuntimeError(RuntimeError::PathFileAccessError);
}

}  // namespace

std::int32_t DrawDayOfCode(const char* code) {
    static const CodeTable codes = MakeCodeTable();
    return DayDecoder{codes}(reinterpret_cast<const unsigned char*>(code));
}

// A record of the usual shape holds in each group as many numbers as the lottery draws, then
// blanks. For such a record only those first bytes of each group are looked up; any other record
// has every byte of its groups looked up. Blanks are no numbers, so both ways give the same draws.
struct DrawReader::Decoder {
    alignas(64) MaskWords number[256];  // a byte's regular number, as a mask (empty: none)
    alignas(64) MaskWords extra[256];   // a byte's extra number, as a mask
    alignas(64) std::uint64_t numberLow[256];  // the low words of number and extra
    alignas(64) std::uint64_t extraLow[256];
    CodeTable code;                     // a byte's number 0..99, -1 outside the alphabet
    std::uint64_t usualBlanks[4];       // 0xFF at each content byte that a usual record leaves blank
    int numbersUsed = 0;                // numbers of a usual group (Keno: of the record)
    int extrasUsed = 0;
    bool keno = false;
    int drawsPerRecord = 1;

    explicit Decoder(const LotteryHeader& header);

    // The loops work on copies of the members: the compiler cannot know that the draws they store
    // leave the members unchanged, and would load them again after each draw.
    struct Shape {
        std::uint64_t blanks[4];
        std::uint32_t blankBits;  // bit i: content byte i is blank in a usual record
        int numbers, extras;

        bool usual(const unsigned char* bytes) const {  // bytes 30 and 31, of the date, are never looked at
#if defined(__SSE2__)
            const __m128i blank = _mm_set1_epi8(' ');
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16));
            const std::uint32_t blankAt = std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(first, blank))) |
                                          std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(second, blank))) << 16;
            return (blankAt & blankBits) == blankBits;
#else
            std::uint64_t differences = 0;
            for (int i = 0; i < 4; ++i)
                differences |= (Word(bytes + 8 * i) ^ Blanks) & blanks[i];
            return differences == 0;
#endif
        }
    };

    Shape shape() const {
        std::uint32_t bits = 0;
        for (int i = 0; i < 32; ++i)
            if ((usualBlanks[i / 8] >> (8 * (i % 8))) & 0xFF)
                bits |= std::uint32_t(1) << i;
        return {{usualBlanks[0], usualBlanks[1], usualBlanks[2], usualBlanks[3]}, bits, numbersUsed, extrasUsed};
    }

    // Each decodes count records into out (room for two draws a record) and returns the draws
    // written. N and E are the numbers and extras of a usual group, known when compiling, so that
    // the usual record costs one lookup a number and nothing more; any other record has every
    // byte of its groups looked up.
    template <int N>
    int decodeKeno(const unsigned char* bytes, int count, int record, DecodedDraw* out) const {
        const Shape usual = shape();
        const MaskWords* const numberOf = number;
        DayDecoder dayOf{code};
        for (int i = 0; i < count; ++i, bytes += RecordLength) {
            DecodedDraw& draw = out[i];
            draw.numbers = usual.usual(bytes) ? GatherAll<N>(numberOf, bytes) : GatherAll<ContentLength>(numberOf, bytes);
            draw.extras = NumberMask();
            draw.day = dayOf(bytes + ContentLength);
            draw.record = std::int16_t(record + i);
            draw.drawIndex = 0;
        }
        return count;
    }

    // Low: the numbers and extras of the lottery are all below 64, and only the low words are
    // looked up.
    template <int N, int E, bool Low>
    int decodeLotto(const unsigned char* bytes, int count, int record, DecodedDraw* out) const {
        const Shape usual = shape();
        const MaskWords* const numberOf = number;
        const MaskWords* const extraOf = extra;
        const std::uint64_t* const numberLowOf = numberLow;
        const std::uint64_t* const extraLowOf = extraLow;
        const auto numbers = [&](bool usualShape, const unsigned char* group) {
            if constexpr (Low)
                return usualShape ? GatherLow<N>(numberLowOf, group) : GatherLow<NumbersWidth>(numberLowOf, group);
            else
                return usualShape ? GatherAll<N>(numberOf, group) : GatherAll<NumbersWidth>(numberOf, group);
        };
        const auto extras = [&](bool usualShape, const unsigned char* group) {
            if constexpr (Low)
                return usualShape ? GatherLow<E>(extraLowOf, group) : GatherLow<ExtrasWidth>(extraLowOf, group);
            else
                return usualShape ? GatherAll<E>(extraOf, group) : GatherAll<ExtrasWidth>(extraOf, group);
        };
        DayDecoder dayOf{code};
        DecodedDraw* next = out;
        for (int i = 0; i < count; ++i, bytes += RecordLength) {
            const bool usualShape = usual.usual(bytes);
            DecodedDraw draw;
            draw.numbers = numbers(usualShape, bytes + Numbers1);
            draw.extras = extras(usualShape, bytes + Extras1);
            draw.day = dayOf(bytes + ContentLength);
            draw.record = std::int16_t(record + i);
            *next++ = draw;
            if (BlankNumbers(bytes + Numbers2))
                continue;
            draw.numbers = numbers(usualShape, bytes + Numbers2);
            draw.extras = extras(usualShape, bytes + Extras2);
            draw.drawIndex = 1;
            *next++ = draw;
        }
        return int(next - out);
    }

    using DecodeFunction = int (Decoder::*)(const unsigned char*, int, int, DecodedDraw*) const;
    template <std::size_t... N>
    static constexpr std::array<DecodeFunction, sizeof...(N)> kenoDecoders(std::index_sequence<N...>) {
        return {&Decoder::decodeKeno<int(N)>...};
    }
    template <bool Low, std::size_t... I>
    static constexpr std::array<DecodeFunction, sizeof...(I)> lottoDecoders(std::index_sequence<I...>) {
        return {&Decoder::decodeLotto<int(I / (ExtrasWidth + 1)), int(I % (ExtrasWidth + 1)), Low>...};
    }
    DecodeFunction decodeFunction = nullptr;

    int decode(const unsigned char* bytes, int count, int record, DecodedDraw* out) const {
        return (this->*decodeFunction)(bytes, count, record, out);
    }
};

DrawReader::Decoder::Decoder(const LotteryHeader& header)
    : code(MakeCodeTable()),
      keno(header.LotteryType == 1),
      drawsPerRecord(!keno && header.DrawsPerDay == 2 ? 2 : 1) {
    const bool lotto = header.LotteryType == 2;
    const int extraLowest = std::max(1, lotto ? 1 : header.PowerballLowest);
    const int extraHighest = lotto ? header.HighestNumber : header.PowerballHighest;
    bool low = true;  // every number and extra below 64
    for (int b = 0; b < 256; ++b) {
        NumberMask regular, bonus;
        const int n = code[b];
        if (n >= 1 && n <= header.HighestNumber)
            regular.set(n);
        if (!keno && n >= extraLowest && n <= extraHighest)
            bonus.set(n);
        number[b] = MaskWords{regular.low, regular.high};
        extra[b] = MaskWords{bonus.low, bonus.high};
        numberLow[b] = regular.low;
        extraLow[b] = bonus.low;
        low = low && regular.high == 0 && bonus.high == 0;
    }

    unsigned char blanks[32] = {};
    const auto blankAfter = [&](int start, int width, int used) {
        std::fill(blanks + start + used, blanks + start + width, 0xFF);
    };
    if (keno) {
        numbersUsed = std::clamp(header.BallsDrawn, 0, ContentLength);
        blankAfter(0, ContentLength, numbersUsed);
    } else {
        numbersUsed = std::clamp(header.BallsDrawn, 0, NumbersWidth);
        extrasUsed = std::clamp(header.ExtraBallCount, 0, ExtrasWidth);
        blankAfter(Numbers1, NumbersWidth, numbersUsed);
        blankAfter(Extras1, ExtrasWidth, extrasUsed);
        blankAfter(Numbers2, NumbersWidth, numbersUsed);
        blankAfter(Extras2, ExtrasWidth, extrasUsed);
    }
    std::memcpy(usualBlanks, blanks, sizeof usualBlanks);
    if (keno) {
        static constexpr auto decoders = kenoDecoders(std::make_index_sequence<ContentLength + 1>());
        decodeFunction = decoders[std::size_t(numbersUsed)];
    } else {
        constexpr auto shapes = std::make_index_sequence<(NumbersWidth + 1) * (ExtrasWidth + 1)>();
        static constexpr auto both = lottoDecoders<false>(shapes);
        static constexpr auto lowOnly = lottoDecoders<true>(shapes);
        decodeFunction = (low ? lowOnly : both)[std::size_t(numbersUsed * (ExtrasWidth + 1) + extrasUsed)];
    }
}

// The file of a pass, the range still to read and the piece read last.
struct DrawReader::Source {
    std::unique_ptr<QFile> file;  // open during a pass
    qint64 bytesLeft = 0;    // of the range, not read yet
    int nextRecord = 0;      // the record number of the next record to decode
    int recordsLeft = 0;     // of the range, not decoded yet (the size of the file at the start)
    int pieceRecords = 0;    // records of the piece read last (a last one cut short made whole)
    int pieceDone = 0;       // of them, decoded
    unsigned char piece[PieceRecords * RecordLength];
};

DrawReader::DrawReader(FileSystem& files, const LotteryHeader& header)
    : files_(&files), decoder_(std::make_unique<Decoder>(header)) {}
DrawReader::~DrawReader() = default;
DrawReader::DrawReader(DrawReader&&) noexcept = default;
DrawReader& DrawReader::operator=(DrawReader&&) noexcept = default;

int DrawReader::read(const QString& path, int first, int last, std::vector<DecodedDraw>& draws) {
    const std::size_t before = draws.size();
    bool reserved = false;
    read(path, first, last, [&](const DecodedDraw* chunk, int count, int recordsLeft) {
        if (!reserved) {  // once, for the whole range
            draws.reserve(before + std::size_t(count) + std::size_t(recordsLeft) * decoder_->drawsPerRecord);
            reserved = true;
        }
        draws.insert(draws.end(), chunk, chunk + count);
    });
    return int(draws.size() - before);
}

void DrawReader::open(const QString& path, int first, int last) {
    if (!source_)
        source_.reset(new Source);  // the piece left uninitialised: each read fills what is used
    Source& source = *source_;
    source.bytesLeft = 0;
    source.recordsLeft = 0;
    source.pieceRecords = source.pieceDone = 0;
    source.file.reset();
    if (!QFileInfo::exists(path))
        throw RuntimeError(RuntimeError::FileNotFound);
    if (!QFileInfo(path).isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError);
    int error = 0;
    source.file = files_->open(path, QIODevice::ReadOnly | QIODevice::Unbuffered, error);
    if (!source.file)
        ThrowOpenError(error, path);
    QFile& file = *source.file;

    const qint64 size = file.size();
    const qint64 begin = std::max<qint64>(first, FirstDrawRecord);
    const qint64 inFile = (size + RecordLength - 1) / RecordLength;  // the records that start in the file
    const qint64 end = std::min<qint64>({last, inFile, MaxDatabaseRecords});
    if (begin > end)
        return;
    const qint64 offset = (begin - 1) * RecordLength;
    if (!file.seek(offset)) {
        source.file.reset();
        throw RuntimeError(RuntimeError::DeviceIoError);
    }
    source.bytesLeft = std::min(end * RecordLength, size) - offset;
    source.nextRecord = int(begin);
    source.recordsLeft = int(end - begin + 1);
}

// Reads the next piece of the range; false when nothing is left. A piece is read whole unless the
// file ends first (it became shorter since its size was taken): a last record cut short is made
// whole with blanks, and the pass ends with it.
bool DrawReader::readPiece() {
    Source& source = *source_;
    const qint64 wanted = std::min<qint64>(source.bytesLeft, sizeof source.piece);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = source.file->read(reinterpret_cast<char*>(source.piece) + got, wanted - got);
        if (n < 0)
            throw RuntimeError(RuntimeError::DeviceIoError);
        if (n == 0)
            break;
        got += n;
    }
    const int records = int((got + RecordLength - 1) / RecordLength);
    std::memset(source.piece + got, ' ', std::size_t(records * RecordLength - got));
    source.bytesLeft = got < wanted ? 0 : source.bytesLeft - got;
    if (source.bytesLeft == 0)  // the last piece: what it holds is what is left
        source.recordsLeft = records;
    source.pieceRecords = records;
    source.pieceDone = 0;
    return records > 0;
}

bool DrawReader::nextChunk(Chunk& chunk) {
    Source& source = *source_;
    if (source.pieceDone == source.pieceRecords && (source.bytesLeft == 0 || !readPiece()))
        return false;
    if (!chunk_)
        chunk_.reset(new DecodedDraw[2 * ChunkRecords]);
    const int count = std::min(ChunkRecords, source.pieceRecords - source.pieceDone);
    chunk.draws = chunk_.get();
    chunk.count = decoder_->decode(source.piece + qint64(source.pieceDone) * RecordLength, count, source.nextRecord,
                                   chunk_.get());
    source.pieceDone += count;
    source.nextRecord += count;
    source.recordsLeft -= count;
    chunk.recordsLeft = source.recordsLeft;
    return true;
}

void DrawReader::close() noexcept {
    if (source_)
        source_->file.reset();
}
