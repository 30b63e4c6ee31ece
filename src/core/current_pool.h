#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The current pool as the pool readers fill it (pools/bet_pool_file: LoadBetPool, ClearBetPool).
// Every window reads it, none patches it: a window that changes a pool rewrites the file and
// reads it again. PlayerCount and PoolFileSize, which the menu guards read, are kept with the
// current files (CurrentFiles), filled and emptied by the same readers.
//
// The tables by player hold player p at index p - 1 and, within a player, set s at index s - 1;
// the sets of a player beyond his PlayerSetCount stay empty (empty text, 0).
struct CurrentPool {
    static constexpr int MaxSets = 10;  // sets of one player of a bet pool

    // The bet pool header.
    int PoolLotteryType = 0;        // 1 Keno, 2 Lotto, 3 Powerball
    int PoolNumbersPerPlay = 0;     // numbers per set, 2 to 10
    int PoolHighestNumber = 0;
    int PoolPowerballLowest = 0;
    int PoolPowerballHighest = 0;
    double AdministratorFee = 0;    // percent
    QString PoolCreationDate;       // the long date of the interface language
    QString PoolAdministrator;      // "No Administrator" (text 1758) when there is none

    // Players and their sets.
    int ActivePlayerCount = 0;
    int InactivePlayerCount = 0;
    QStringList PlayerNames;
    QList<int> PlayerStatus;        // 1 active, 0 inactive
    QList<int> PlayerSetCount;      // 0 to 10
    // Per set: the status character, the packed numbers, then the packed Powerball (a blank when
    // none), as Windows-1252 bytes.
    QList<std::array<QByteArray, MaxSets>> SetNumbers;
    QList<std::array<int, MaxSets>> SetStatus;       // 1 active, 0 inactive
    QList<std::array<double, MaxSets>> PlayerWagers; // the wager of each set
    int ActiveSetCount = 0;
    int InactiveSetCount = 0;
    double ActiveWagerTotal = 0;    // wagers of the active sets of the active players

    // A wheel pool fills the player, status, wager, administrator, fee, date and size fields of
    // the same state (one wager a player); its reader keeps its own fields beside these.
    QList<double> WheelPlayerWagers;  // a wheel pool: player p's wager at p - 1
    QStringList WheelWagerTexts;      // a wheel pool: the wagers as the file holds them
};
