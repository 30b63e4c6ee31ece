#pragma once

#include <QByteArray>
#include <QString>

struct AppState;
struct LotteryHeader;

// The type of a lottery as one line of text in the current language: "Keno 20", "Lotto 6 on 49
// {bonus ball}", "Powerball 5"; empty for an unknown type. Numbers are plain decimals.
QString GetStyle(const AppState& app, const LotteryHeader& header);

// A draw date code in the long form of the current language, or "n/a" (text 751) when the code
// cannot be decoded: the dates of the databases' information panes.
QString LongDrawDate(const AppState& app, const QByteArray& code);
