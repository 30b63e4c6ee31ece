/*
 * Tells from the current paths which kind of pool can have an administrator, turns the fee box's
 * text into a number and back, and settles the name and fee to store. SetBetPoolAdministrator then
 * puts both into a bet pool file by changing two records in the bytes it has read. It leaves
 * app.pool as it was, so the caller must load the pool again to see the new values.
 */
#include "pools/pool_admin.h"

#include "core/file_services.h"
#include "core/formatting.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/bet_pool_file.h"

#include <cmath>

namespace {

FileSystem& filesOf(const AppState& app) { return *app.services.fileSystem; }

constexpr int FeeAt = 9;  // positions 10-14 of the header, from 0
constexpr int FeeWidth = 5;

}  // namespace

AdministeredPool AdministeredPoolOf(const CurrentFiles& files) {
    const bool bet = !files.BetPoolFilePath.isEmpty();
    const bool wheel = !files.WheelPoolFilePath.isEmpty();
    // A wheel file that is set rules out the bet pool, while the wheel pool's test does not look
    // at it.
    if (bet && !wheel && files.WheelFilePath.isEmpty())
        return AdministeredPool::Bet;
    if (wheel && !bet)
        return AdministeredPool::Wheel;
    return AdministeredPool::None;
}

QString AdministeredPoolPath(const CurrentFiles& files) {
    switch (AdministeredPoolOf(files)) {
    case AdministeredPool::Bet: return files.BetPoolFilePath;
    case AdministeredPool::Wheel: return files.WheelPoolFilePath;
    case AdministeredPool::None: break;
    }
    return QString();
}

std::optional<double> ReadAdministratorFee(const AppState& app, const QString& text) {
    if (text.trimmed().isEmpty())
        return 0.0;
    return ParsePlainNumber(text, app.settings.DecimalSeparator);
}

QString FeeBoxText(const AppState& app, double fee) {
    // A separator other than a comma counts as a point, and grouping gets the opposite mark: 2.5
    // gives "02,50" or "02.50".
    const QChar mark = app.settings.DecimalSeparator == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    return FormatNumber(fee, QStringLiteral("00.00"), mark, mark == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
}

AdministratorChoice SettleAdministrator(const AppState& app, AdministeredPool kind, const QString& nameBox, double fee) {
    AdministratorChoice choice{nameBox.trimmed(), fee};
    // With an empty name, a fee of 3.5 stays 3.5 for a bet pool but becomes 0 for a wheel pool.
    const bool none = choice.name.compare(LoadText(app, 1758), Qt::CaseInsensitive) == 0 ||
                      (kind == AdministeredPool::Wheel && choice.name.isEmpty());
    if (none) {
        choice.name.clear();
        choice.fee = 0;
    }
    return choice;
}

void SetBetPoolAdministrator(AppState& app, const QString& path, const QString& administrator, double fee) {
    FileSystem& files = filesOf(app);
    QByteArray content = ReadWholeFile(files, path);
    const qint64 length = content.size();
    // The size must be an empty pool plus whole player blocks. The first test is needed because a
    // file one block shorter than an empty pool would also leave a remainder of 0.
    if (length < BetPoolLayout::EmptyPoolLength ||
        (length - BetPoolLayout::EmptyPoolLength) % BetPoolLayout::PlayerBlockLength != 0)
        throw RuntimeError(RuntimeError::InputPastEnd);
    // NaN compares false with both limits, so it needs its own test.
    if (!std::isfinite(fee) || fee < 0 || fee > HighestAdministratorFee)
        throw RuntimeError(RuntimeError::Overflow);
    const QByteArray feeField = FormatDecimal(app, fee, QStringLiteral("00.00")).toLatin1();
    // Five characters must replace five, or what follows the fee in the record would shift.
    if (feeField.size() != FeeWidth)
        throw RuntimeError(RuntimeError::Overflow);
    if (!IsStorableName(administrator))
        throw RuntimeError(RuntimeError::TypeMismatch);
    BetPoolRecord header = BetPoolRecordAt(content, BetPoolLayout::HeaderRecord);
    header.Content.replace(FeeAt, FeeWidth, feeField);
    PutBetPoolRecord(content, BetPoolLayout::HeaderRecord, header);
    PutBetPoolRecord(content, BetPoolLayout::AdministratorRecord, EncodeAdministrator(administrator.trimmed()));
    WriteFileSafely(files, path, content);
}
