/*
 * Lays out a pool as fixed-width bytes and writes it; text is converted to Windows-1252 before
 * padding, so widths count bytes.
 */
#include "support/wheel_pool_fixture.h"

#include "core/number_codes.h"
#include "core/windows1252.h"
#include "support/bet_pool_fixture.h"

WheelPoolFixture& WheelPoolFixture::player(const QString& name, const QByteArray& wager, char status) {
    players.append(Player{name, wager, status});
    return *this;
}

QByteArray WheelPoolFixture::bytes() const {
    QByteArray all = ToWindows1252(administrator).leftJustified(32, ' ', true) + DateCode(created) + fee;
    // Status 1, name 30 and wager 10 make 41 bytes; longer values are cut so that later records
    // keep their offsets.
    for (const Player& p : players)
        all += QByteArray(1, p.status) + ToWindows1252(p.name).leftJustified(30, ' ', true) +
               p.wager.leftJustified(10, ' ', true);
    return all;
}

QString WheelPoolFixture::write(const QString& path) const { return BetPoolFixture::writeBytes(path, bytes()); }
