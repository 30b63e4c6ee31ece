#pragma once

#include <QByteArray>
#include <QtGlobal>

// The length rule of a kind of data file, as the start-up check applies it to every file of the
// kind in its home folder.
struct SizeRule {
    // How many bytes of the file's beginning the rule reads; 0 when its length alone decides.
    qint64 headLength = 0;
    // True when a file of this length, beginning with head (at most headLength bytes; empty when
    // the file could not be read), keeps its format.
    bool (*isSound)(qint64 length, const QByteArray& head) = nullptr;
};
