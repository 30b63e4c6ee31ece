#include "pools/ui/pool_chooser.h"

PoolChooser::PoolChooser(AppState& app, const QString& name, QWidget* parent, bool withCreate)
    : FileChooser(app, name, {.title = 1551, .listHeading = 2006, .paneHeading = 1108},
                  fileCommands(withCreate), parent) {}

QString PoolChooser::folder() const { return app().folders.PoolFolder; }
