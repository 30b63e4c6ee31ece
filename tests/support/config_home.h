#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// Points XDG_CONFIG_HOME at a private folder for the test's life, so that the autostart entry is
// written there and never into the user's own configuration.
class PrivateConfigHome {
public:
    PrivateConfigHome() {
        had_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        old_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    ~PrivateConfigHome() {
        if (had_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool had_ = false;
};
