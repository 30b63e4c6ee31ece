#pragma once

struct AppState;

// Opens the help pages of the current language (the file named by text 67, French 5067, in the
// program folder) with the desktop; message 10004 when they are missing. Every Help button and
// the Help menu's Contents call it. The caller shows the hourglass first (a command's
// beforeWindow, a window's SetHourglass) and puts the default pointer back afterwards.
void ShowHelp(AppState& app);
