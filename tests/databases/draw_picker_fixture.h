#pragma once

#include "core/loaded_lottery.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>

// A loaded Lotto 6/49 drawn on Wednesdays and Saturdays, with draws on Wednesday 2 December,
// Wednesday 9 December and Saturday 12 December 2026 (the last one), or none. Today is Thursday
// 17 December, so the next draw date is Wednesday 16 December (Saturday 19 without draws).
struct DrawPicker {
    TestApp t;
    QString path;
    QByteArray original;

    explicit DrawPicker(bool withDraws = true) {
        QDir().mkpath(t.path("Database"));
        LotteryFixture fixture;
        if (withDraws) {
            fixture.draw(QDate(2026, 12, 2), {1, 2, 3, 4, 5, 6}, {7});
            fixture.draw(QDate(2026, 12, 9), {11, 12, 13, 14, 15, 16}, {17});
            fixture.draw(QDate(2026, 12, 12), {21, 22, 23, 24, 25, 26}, {27});
        }
        path = fixture.write(t.path("Database/Cdon649a.db"));
        original = readBytes(path);
        LoadLottery(t.app, path);
    }
    void answer(const QList<int>& answers) {
        for (const int a : answers)
            t.messages.answers.enqueue(a);
    }
    // The file as it was, with the flag of the weekday (1 Sunday to 7 Saturday) set in record 5.
    QByteArray withDrawDay(int weekday) const {
        QByteArray expected = original;
        expected[4 * 34 + weekday] = '1';
        return expected;
    }
};
