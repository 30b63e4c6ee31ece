/*
 * Gives every AppState a working set of services of its own: the constructor builds one Defaults
 * and points each member of services into it, so none is null before a replacement is installed.
 */
#include "core/app_state.h"

#include "core/status_bar.h"
#include "core/window_factory.h"
#include "platform/clock.h"
#include "platform/disk_space.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/printer_query.h"
#include "platform/random_source.h"
#include "platform/registry_store.h"
#include "platform/shell.h"

// Defined here because the members need complete types, which the header only forward-declares.
struct AppState::Defaults {
    SilentMessageBoxes messages;
    StatusBar statusBar;
    WindowFactory windows;
    Clock clock;
    Shell shell;
    DiskSpace disk;
    PrinterQuery printers;
    FileSystem fileSystem;
    RandomSource random;
    SettingsStore settingsStore;
};

AppState::AppState() : defaults_(std::make_unique<Defaults>()) {
    // These pointers do not own; the defaults live as long as the AppState, even when replaced.
    services.messages = &defaults_->messages;
    services.statusBar = &defaults_->statusBar;
    services.windows = &defaults_->windows;
    services.clock = &defaults_->clock;
    services.shell = &defaults_->shell;
    services.disk = &defaults_->disk;
    services.printers = &defaults_->printers;
    services.fileSystem = &defaults_->fileSystem;
    services.random = &defaults_->random;
    services.settingsStore = &defaults_->settingsStore;
}

// Placed here because unique_ptr needs the complete Defaults to delete it.
AppState::~AppState() = default;
