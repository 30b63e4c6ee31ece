/*
 * Limits how often a long read stops to update its status text and let the window paint.
 */
#include "statistics/ui/sample_progress_pump.h"

#include <QCoreApplication>
#include <QLabel>

SampleProgressPump::SampleProgressPump(QLabel* status, int lastRecord, int budgetMs)
    : status_(status), lastRecord_(lastRecord), budgetMs_(budgetMs) {}

SampleProgress SampleProgressPump::progress() {
    // The callback holds this object's address, so the pump must outlive the read.
    return [this](int record) { recordRead(record); };
}

void SampleProgressPump::recordRead(int record) {
    // The first record passes because the timer is not yet valid, and the last one passes whatever
    // the time, so the text ends on the final record.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < budgetMs_ && record < lastRecord_)
        return;
    if (status_)
        status_->setText(SampleProgressText(record, lastRecord_));
    // User input stays queued, so a click cannot start another action in the middle of the read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.start();
}
