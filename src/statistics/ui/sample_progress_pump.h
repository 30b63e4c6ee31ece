#pragma once

#include "statistics/statistics_sample.h"

#include <QElapsedTimer>
#include <QPointer>

class QLabel;

// The percentage of a pass over a sample in a window's status label: the record read as a part of
// the sample's last record, shown and followed by the window events (user input held back) at the
// first run of records, whenever 50 ms have passed, and at the last record; not after every record.
class SampleProgressPump {
public:
    SampleProgressPump(QLabel* status, int lastRecord, int budgetMs = 50);
    // The callback to hand to the pass.
    SampleProgress progress();
    void recordRead(int record);

private:
    QPointer<QLabel> status_;
    int lastRecord_;
    int budgetMs_;
    QElapsedTimer sinceEvents_;
};
