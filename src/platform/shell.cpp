/*
 * Moves a file to the trash through Qt, reporting its success.
 */
#include "platform/shell.h"

#include <QFile>

bool Shell::moveToTrash(const QString& path) { return QFile::moveToTrash(path); }
