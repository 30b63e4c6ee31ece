#pragma once

#include "core/folders.h"
#include "pools/wheel_pool_file.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QDir>
#include <QFile>

// A wheel pool made in a temporary program folder and loaded as the current pool, as the chooser
// leaves it for the player windows.
struct WheelPoolWindowTest : TestApp {
    explicit WheelPoolWindowTest(const WheelPoolFixture& fixture = WheelPoolFixture()) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.files.WheelPoolFilePath = fixture.write(app.folders.PoolFolder + "club.wpl");
        LoadWheelPool(app);
        before = fixture.bytes();
    }
    QByteArray bytes() const {
        QFile file(app.files.WheelPoolFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Nothing is left in the Standby folder.
    bool standbyEmpty() const { return QDir(app.folders.StandbyFolder).entryList(QDir::Files).isEmpty(); }
    // A player's record as the file lays it out.
    static QByteArray Player(char status, const QByteArray& name, const QByteArray& wager) {
        return QByteArray(1, status) + name.leftJustified(30, ' ') + wager.leftJustified(10, ' ');
    }
    QByteArray before;
};
