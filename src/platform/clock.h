#pragma once

#include <QDate>
#include <QDateTime>

// Today, the time of day and the one-shot delays of the windows. Tests set the date and
// make every delay 0.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    // The delay a one-shot timer waits before its action (a window's paint, a splash).
    virtual int delay(int milliseconds) const { return milliseconds; }
};
