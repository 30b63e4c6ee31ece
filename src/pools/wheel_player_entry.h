#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"

#include <QString>
#include <optional>

// The rules the wheel pool player windows (adding, editing) share: the wager as the file will hold
// it, the name as it will be stored, the search for a player of that name, and the texts of the
// players' list and counts.
// The windows are FrmWPAdd (mnu1d2a) and FrmWPEdit (mnu1d2b), each after the wheel pool chooser and
// sharing WheelPlayerBoxes (the name check 10083, the duplicate question 10086). Every change goes
// through one wheel pool writer (pools/wheel_pool_file) inside RewriteWithStandby, then LoadWheelPool.

// The wager box's text as the file will hold it: "1" for an empty wager or one that reads as 0,
// otherwise the text as typed (trimmed). The text is read exactly as the pool's reader reads it, so
// a wager that passes always reads back; one that does not read (a lone decimal mark, two marks, a
// sign, a value beyond ten digits) gives message 10065 and no text.
struct WheelWagerReading {
    std::optional<QString> stored;
    int message = 0;
};
WheelWagerReading ReadWheelWager(const AppState& app, const QString& text);

// The name as it will be stored: formatted (FormatPlayerName) when asked, else trimmed.
QString StoredWheelPlayerName(const QString& typed, bool format);

// The first player (from 1) whose stored name equals the name without regard to case; 0 when none.
int FindWheelPlayer(const CurrentPool& pool, const QString& storedName);

// A player's line in the lists: "(+) " or, for an inactive player, "(-) " before the name.
QString WheelPlayerLine(const CurrentPool& pool, int player);

// A stored wager as the edit box shows it: a plain number with the system's decimal mark
// (DecimalSeparator), no grouping, no exponent ("2.5", "2,5", "1", "0.0001").
QString WheelWagerBoxText(const AppState& app, double wager);

// The total of the active wagers as the edit window shows it, by the number of decimals in the
// settings: 0 "###,###,###", 1 "###,###,##0.0", 2 "###,###,##0.00", 3 "###,###,##0.000".
QString WheelWagerTotalText(const AppState& app, double total);

