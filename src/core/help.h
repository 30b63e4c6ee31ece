#pragma once

#include <QString>

struct AppState;

// Opens the help pages of the current language (the page named by text 67, French 5067, under
// the program folder) with the desktop; message 10004 when they are missing. Every Help button and
// the Help menu's Contents call it. The caller shows the hourglass first (a command's
// beforeWindow, a window's SetHourglass) and puts the default pointer back afterwards.
//
// The pages are HTML files of ours in resources/help/<en|fr>/, a page per menu and no scripts; a
// subsystem adds its page there and links it from index.html.
void ShowHelp(AppState& app);

// The folder of the program folder that holds the help pages.
inline constexpr char HelpFolderName[] = "Help";

// Puts the help pages the program ships into the Help folder of the program folder: each page
// missing there or different from the shipped one is written (through a safe save); the others
// are left alone. Returns the number of pages written. Throws RuntimeError when a page cannot be
// written.
int InstallHelpPages(AppState& app);
