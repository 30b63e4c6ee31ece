#pragma once

#include "platform/runtime_error.h"

#include <QString>

class QFileDevice;

// The one classification of failed file operations into the old run-time's numbers:
//   52 bad file name or number  the file is not open
//   53 file not found            the file is missing (its folder is there)
//   57 device I/O error          a read failed
//   58 file already exists       a new name is taken
//   61 disk full                 a write failed, no space left
//   70 permission denied         access refused (rights, a read-only file or volume)
//   75 path/file access error    anything else (a folder where a file was meant, say)
//   76 path not found            the folder is missing
// A write that fails part-way is always 61, whatever the system says of it.

// The error of a system call that failed with errno `error` on path (for a rename, its target);
// the error names path, so that its message tells which file or folder refused.
RuntimeError FileErrorOfErrno(int error, const QString& path);

// The error of a file object whose operation on path failed, from its error state and what is on
// disk at path now.
RuntimeError FileError(const QFileDevice& file, const QString& path);
