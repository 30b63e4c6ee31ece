#pragma once

#include "core/app_state.h"

#include <QString>
#include <optional>

// The administrator and fee of the current pool, for either kind of pool.
// Their window is FrmAdmin (mnu1d1d, mnu1d2c); its rules and the bet pool's writer live here, the
// wheel pool's in pools/wheel_pool_file. A save runs inside RewriteWithStandby and is followed by
// a reread of the pool. Name boxes of pool files filter with StorableNameFilter.

// The kind of the current pool, told by which path is set: a bet pool when only BetPoolFilePath
// names a file, a wheel pool when only WheelPoolFilePath does; anything else is no pool an
// administrator can be given to (nothing is written then).
enum class AdministeredPool { None, Bet, Wheel };
AdministeredPool AdministeredPoolOf(const CurrentFiles& files);
// The path of that pool (empty for None).
QString AdministeredPoolPath(const CurrentFiles& files);

// The longest administrator's name each kind keeps.
constexpr int BetPoolAdministratorLength = 21;
constexpr int WheelPoolAdministratorLength = 32;
// The highest fee, in percent.
constexpr double HighestAdministratorFee = 99.99;

// The fee box's text as a value: empty is 0; otherwise digits with at most one decimal mark ("."
// or the system's). None for anything else (a lone mark, a sign, letters).
std::optional<double> ReadAdministratorFee(const AppState& app, const QString& text);
// The fee as the fee box shows it: "00.00" with the system's decimal mark.
QString FeeBoxText(const AppState& app, double fee);

// What Save stores. The name is trimmed; "No Administrator" (text 1758, in any letter case) means
// no administrator and a fee of 0. A wheel pool without administrator always has a fee of 0; a bet
// pool whose name box is empty keeps the fee typed.
struct AdministratorChoice {
    QString name;     // empty: no administrator
    double fee = 0;
};
AdministratorChoice SettleAdministrator(const AppState& app, AdministeredPool kind, const QString& nameBox, double fee);

// Writes the administrator and the fee into the bet pool file at path: the fee in positions 10-14
// of record 1 ("00.00" with "."), the rest of that record as it is, and the name, padded with
// blanks, as record 2. Reads the file itself and writes it back whole through the file system
// seam. Throws RuntimeError: 62 for a length that is not a bet pool's, 6 for a fee outside 0 to
// 99.99, 13 for a name a pool file cannot hold. Run it inside RewriteWithStandby, then LoadBetPool.
void SetBetPoolAdministrator(AppState& app, const QString& path, const QString& administrator, double fee);
