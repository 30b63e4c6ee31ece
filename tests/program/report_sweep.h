#pragma once

#include "support/recording_surface.h"

#include <QList>
#include <QString>
#include <functional>

// Every printed report of the program, printed on recording pages with the longest names its files
// hold (lottery, country and state names, pool files, administrators, players), so that a test can
// look for texts that run into each other or past the margin.
struct SweptReport {
    QString name;
    RecordingSurface page;
};

// Prints each report once, in the language (0 English, 1 French). `prepare` runs on each page
// before anything is printed on it (its size, its measuring rules).
QList<SweptReport> PrintEveryReport(int languageIndex, const std::function<void(RecordingSurface&)>& prepare = {});
