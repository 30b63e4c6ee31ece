#pragma once

#include <QByteArray>
#include <QtGlobal>

// The length rule of a kind of data file, as the start-up check applies it to every file of the
// kind in its home folder.
//
// Each kind of data file has its format module in core/formats/: its record and field lengths, this
// size rule and what one entry is when an entry is removed. The codec of a subsystem's file lives in
// that subsystem and uses the module; the start-up check (core/startup_check) and DeleteFileEntry
// (core/file_services) ask the format modules, never the subsystems.
struct SizeRule {
    // How many bytes of the file's beginning the rule reads; 0 when its length alone decides.
    qint64 headLength = 0;
    // True when a file of this length, beginning with head (at most headLength bytes; empty when
    // the file could not be read), keeps its format.
    bool (*isSound)(qint64 length, const QByteArray& head) = nullptr;
};
