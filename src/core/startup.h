#pragma once

#include <functional>

struct AppState;

// How the start-up sequence ended.
enum class StartupOutcome {
    Ready,           // every step done: the splash shows and the main window follows
    AlreadyRunning,  // another copy runs (message 10001): the program ends
    NotInstalled,    // the installation entry is missing (message 10068): the program ends
    ProgramMissing,  // the program file is gone (message 10182): the program ends
    FolderNotWritable,  // the program folder takes no file (our message 30680): the program ends
    Failed,          // a run-time error in a step (message 10180, settings reset): the program ends
};

struct StartupResult {
    StartupOutcome outcome = StartupOutcome::Failed;
    int step = 0;         // the step under way when the sequence stopped (1 to 6), 6 when done
    int errorNumber = 0;  // the run-time error of a failed step
};

// The window side of the sequence: step 5 fills the splash, step 6 centres it. Either may be
// empty (tests, or a start without a splash).
struct StartupWindow {
    std::function<void()> showSplash;
    std::function<void()> centre;
};

// Our platform stands in the newer family of systems: WindowsNTFamily is set.
void DetectWindowsVersion(AppState& app);

// The start-up sequence, in order: 1 system family, language, running-copy test (10001),
// installation entry (10068), program file (10182) and a program folder that takes files
// (30680, naming it); 2 PrepareRegistry; 3 LoadSettings; 4 MakeFolders; 5 the splash; 6 its
// centring. A run-time error in any step shows message 10180 with the step number and
// "{number} description", resets the settings and ends the sequence; when the step read the
// settings store, the store is first kept beside itself, and message 30681 names the copy.
// The running-copy lock stays held by this process, so running the sequence again in the same
// process (the settings reset) is not refused.
StartupResult RunStartupSequence(AppState& app, const StartupWindow& window = StartupWindow());
