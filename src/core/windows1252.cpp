/*
 * Bytes 80 to 9F go through one 32-entry table, and every other byte equals its Unicode value.
 * Decoding indexes that table; encoding and the capital's test look characters up in a hash built
 * from it on first use.
 */
#include "core/windows1252.h"

#include <QHash>

namespace {

// Characters of the bytes 80 to 9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

const QHash<char16_t, char>& ReverseTable() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        // An undefined entry is keyed by its own value: i = 0 maps U+20AC to byte 80, i = 1 maps
        // U+0081 to byte 81. U+0080 itself gets no key, so it has no byte.
        for (int i = 0; i < 32; ++i)
            t.insert(HighControls[i] ? HighControls[i] : char16_t(0x80 + i), char(0x80 + i));
        return t;
    }();
    return table;
}

bool HasByte(char16_t u) { return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || ReverseTable().contains(u); }

}  // namespace

QByteArray ToWindows1252(const QString& text, bool* ok) {
    QByteArray bytes;
    bytes.reserve(text.size());
    bool fits = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        const auto found = ReverseTable().constFind(u);
        if (found != ReverseTable().constEnd()) {
            bytes.append(found.value());
        } else {
            // The loop runs per UTF-16 unit, so a character stored as a surrogate pair gives two
            // question marks.
            bytes.append('?');
            fits = false;
        }
    }
    if (ok)
        *ok = fits;
    return bytes;
}

QString FromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, byte 80 would be -128, miss the range test below and come out as
        // U+FF80.
        const unsigned char u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && HighControls[u - 0x80])
            text.append(QChar(HighControls[u - 0x80]));
        else
            text.append(QChar(char16_t(u)));
    }
    return text;
}

QChar Windows1252Capital(QChar c) {
    const QChar capital = c.toUpper();
    return HasByte(capital.unicode()) ? capital : c;
}
