#pragma once

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/texts.h"

#include <QFileInfo>

// The caption of a window that changes a pool's members: "Pools { Club.bpl }", the file named as
// the choosers name it.
inline QString PoolWindowTitle(const AppState& app, const QString& poolPath) {
    return LoadText(app, 1551) + QStringLiteral(" { ") + CapitalizeFirst(QFileInfo(poolPath).fileName()) +
           QStringLiteral(" }");
}
