#include "core/help.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/texts.h"

void ShowHelp(AppState& app) {
    const QString helpFile = LoadText(app, 67);
    Pause(app, 0.5);
    OpenDocument(app, 1, app.folders.ProgramFolder + helpFile, app.folders.ProgramFolder, 10004, helpFile);
    Pause(app, 0.5);
}
