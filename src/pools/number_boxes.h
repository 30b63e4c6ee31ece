#pragma once

#include <QString>
#include <QStringList>

// The rules of a row of number boxes, each holding one number of two characters, that the bet
// pool member windows (pools/ui/set_entry_group) and the game entry of the wheel and game editors
// (wheels/ui/game_entry) share. Nothing here knows a pool or a wheel: the caller says how many
// boxes count, the highest number a box may hold and what a zero is.
//
//   const NumberBoxCheck check = CheckNumberBoxes(texts, {.highest = 49});
//   if (!check.ok) { message check.message (10023: from check.low to check.high), focus box
//                    check.focusBox }  else  boxes := check.sortedNumbers

// What a box holding 0 (or 00) is.
enum class ZeroRule {
    OutOfRange,  // a number outside 1..highest: message 10023 with its bounds
    Refused,     // a zero of its own: message 10101, whatever the bounds
};

struct NumberBoxRule {
    int highest = 99;  // the highest number a box may hold; the lowest is 1
    ZeroRule zero = ZeroRule::OutOfRange;
};

// What the check of the boxes found. On a refusal: the message (10056 an empty box, 10023 a
// number out of range, 10101 a zero under ZeroRule::Refused, 10057 a number twice), the bounds of
// 10023, and the box at fault (1-based). The boxes are checked in order, so the first box at
// fault decides; a number twice points at the later of the boxes holding it. Accepted: the
// numbers as two digits, ascending.
struct NumberBoxCheck {
    bool ok = false;
    int message = 0;
    QString low;
    QString high;
    int focusBox = 0;
    QStringList sortedNumbers;  // filled only when ok
};

// Checks every text of `texts` (box 1 first) by the rule.
NumberBoxCheck CheckNumberBoxes(const QStringList& texts, const NumberBoxRule& rule);

// Whether a text holds nothing but the digits 0 to 9 (an empty text does).
bool IsDigitsText(const QString& text);

// The two-digit text of a number box as it leaves: "7" is "07", an empty box stays empty.
QString TwoDigits(const QString& text);

// The box the focus moves on to once box `box` (1-based) holds two characters, in a row of
// `count` boxes: the next box, or 0 after the last one (the window's next control).
inline int NextNumberBox(int box, int count) { return box < count ? box + 1 : 0; }
