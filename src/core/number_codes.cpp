/*
 * Turns numbers 0 to 99 into single bytes and back through one alphabet, in which a byte's
 * position is its number. The decoders look bytes up in a reverse table built from that same
 * alphabet, so both directions agree. Dates go through the number packer as eight digits and come
 * back as four numbers. Packing and decoding report bad input by throwing TypeMismatch, while the
 * plain lookups return -1 or 0.
 */
#include "core/number_codes.h"

#include "core/formatting.h"
#include "platform/runtime_error.h"

#include <QLocale>
#include <array>

// The order is the encoding: moving a letter changes what existing codes mean. 79 bytes and 21
// letters make exactly 100, so any two-digit value is a valid index.
const QByteArray NumberAlphabet = [] {
    QByteArray alphabet;
    for (int v = 0; v <= 78; ++v)
        alphabet.append(char(0x30 + v));
    // ÇüéâäàåçêëèïîìÄÅÉæÆôö as Windows-1252 bytes.
    const unsigned char letters[] = {0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8,
                                     0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6};
    for (const unsigned char b : letters)
        alphabet.append(char(b));
    return alphabet;
}();

namespace {

// Built on the first call, which must come after NumberAlphabet is initialised; an empty alphabet
// would leave -1 everywhere for good.
const std::array<signed char, 256>& CodeTable() {
    static const std::array<signed char, 256> table = [] {
        std::array<signed char, 256> t;
        t.fill(-1);
        for (int v = 0; v < NumberAlphabet.size(); ++v)
            t[static_cast<unsigned char>(NumberAlphabet[v])] = static_cast<signed char>(v);
        return t;
    }();
    return table;
}

// Only ASCII digits pass, because PackNumbers subtracts '0' from the character; QChar::isDigit
// would also accept other scripts.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

// The cast keeps letters above 0x7F from becoming negative indexes where char is signed.
int NumberOfCode(char byte) { return CodeTable()[static_cast<unsigned char>(byte)]; }

PackedText PackNumbers(const QString& digits) {
    PackedText packed;
    packed.reserve((digits.size() + 1) / 2);
    // "071522" gives 7, 15 and 22, stored as the bytes "7?F". In "071" the last group is just "1",
    // which unpacks as "01".
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const QStringView group = QStringView(digits).mid(i, 2);
        int value = 0;
        for (const QChar c : group) {
            if (!IsDigit(c))
                throw RuntimeError(RuntimeError::TypeMismatch);
            value = value * 10 + (c.unicode() - '0');
        }
        packed.append(NumberAlphabet[value]);
    }
    return packed;
}

QString UnpackNumbers(const PackedText& packed, const QString& defaultText) {
    const QByteArray trimmed = TrimBlanks(packed);
    if (trimmed.isEmpty())
        return defaultText;
    // Three numbers need 8 characters: two digits each and the prefilled blanks between them.
    // Empty input has to return earlier, as its size here would be -1.
    QString text(trimmed.size() * 3 - 1, QLatin1Char(' '));
    QChar* out = text.data();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const int value = NumberOfCode(trimmed[i]);
        if (value < 0)
            throw RuntimeError(RuntimeError::TypeMismatch);
        out[i * 3] = QLatin1Char(char('0' + value / 10));
        out[i * 3 + 1] = QLatin1Char(char('0' + value % 10));
    }
    return text;
}

PackedText DateCode(const QDate& date) {
    // Four characters hold the years 100 to 9999; any other date cannot be written.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        throw RuntimeError(RuntimeError::TypeMismatch);
    // Zero padding keeps the groups aligned: 15 July 987 becomes "09870715", packed as 9, 87, 7
    // and 15.
    return PackNumbers(QStringLiteral("%1%2%3")
                           .arg(date.year(), 4, 10, QLatin1Char('0'))
                           .arg(date.month(), 2, 10, QLatin1Char('0'))
                           .arg(date.day(), 2, 10, QLatin1Char('0')));
}

QDate DecodeDateCode(const PackedText& code) {
    // The code is not trimmed first, so one with blanks around it fails here.
    if (code.size() != 4)
        throw RuntimeError(RuntimeError::TypeMismatch);
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = NumberOfCode(code[i]);
        if (values[i] < 0)
            throw RuntimeError(RuntimeError::TypeMismatch);
    }
    const int year = values[0] * 100 + values[1];
    if (year < 100)  // never written by the program; the calendar below has no year 0
        throw RuntimeError(RuntimeError::TypeMismatch);
    // Month and day beyond their ranges roll over as the old calendar functions did:
    // month 13 is January of the next year, day 31 of month 2 lies in March, 0 steps back.
    const QDate date = QDate(year, 1, 1).addMonths(values[2] - 1).addDays(values[3] - 1);
    // A month or day that rolls past the last day the calendar knows is damage.
    if (date > QDate(9999, 12, 31))
        throw RuntimeError(RuntimeError::TypeMismatch);
    return date;
}

QString FormatPackedDate(const PackedText& code, const QString& pattern) {
    return FormatDate(DecodeDateCode(code), pattern);
}

// Tickets of fewer numbers come first, and played * (played - 1) / 2 counts their flags: 4 played
// with 2 matched gives 1 + 6 + 2 = 9, and 10 with 10 gives 56. Index 1 is kept for 10 played with
// none matched.
int KenoPrizeFlagIndex(int played, int matched) {
    if (played == 10 && matched == 0)
        return 1;
    // Without this check 2 played with 3 matched would give 5, the index of 3 played with 1
    // matched.
    if (played < 1 || played > 10 || matched < 1 || matched > played)
        return 0;
    return 1 + played * (played - 1) / 2 + matched;
}

QByteArray TrimBlanks(const PackedText& packed) {
    qsizetype begin = 0, end = packed.size();
    while (begin < end && packed[begin] == ' ')
        ++begin;
    while (end > begin && packed[end - 1] == ' ')
        --end;
    return packed.mid(begin, end - begin);
}
