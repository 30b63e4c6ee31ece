#pragma once

#include <QString>
#include <functional>

struct AppState;

// What the commands need of the main window: drawing the toolbar flat, the busy pointer
// before a window opens, and a beep.
struct MenuHooks {
    std::function<void()> resetToolbarLook;
    std::function<void()> beforeWindow;
    std::function<void()> beep;
};

// The menu commands of the main window without its widgets: the guards that each command
// applies before its chain of windows, and the chains themselves. Windows are opened by name
// through the application's window factory; a window that does not exist yet counts as
// closed without a choice.
class MenuCommands {
public:
    explicit MenuCommands(AppState& app, MenuHooks hooks = {});

    // Runs the command of a menu item; false when the item has no command here.
    bool run(const QString& itemName);

    enum class DatabaseGuard { AlreadyLoaded, LoadedNow, Stop };
    // D (message 10018) and D' (message 10150): a database must be loaded.
    DatabaseGuard guardDatabase(int messageNumber);
    // N: the database must hold a draw (message 10080 or 10038, then the draw entry window).
    bool guardDraws(int messageNumber);
    // T: the database must hold ten draws (message 10038).
    bool guardTenDraws(bool openAddEntry);
    // S: twice (or once) the file's length must be free (message 10039).
    bool guardSpace(int times, const QString& path);
    // Opens a window modally; true when the chain goes on afterwards (C).
    bool open(const QString& window);
    // The wheel-file chooser; true when a wheel was chosen.
    bool chooseWheel();

    // The question of the one-time tickets check for a Keno lottery: true when
    // `NumbersToPlay` was set, false when the user cancelled.
    bool askKenoNumbers();
    // The highest number of a random wheel pick: true when `PickHighestNumber` was set.
    bool askHighestNumber();

    // File menu
    void mnu0a();
    void mnu0b();
    // Check menu
    void mnu1a1();
    void mnu1a2();
    void mnu1a3();
    void mnu1a4();
    // Database menu
    void mnu1b1a();
    void mnu1b1b();
    void mnu1b1c();
    void mnu1b2();
    void mnu1b3();
    void mnu1b4();
    // Pick menu
    void mnu1c1a();
    void mnu1c1b();
    void mnu1c2a();
    void mnu1c2b();
    void mnu1c2c();
    void mnu1c3();
    // Pool menu
    void mnu1d1a();
    void mnu1d1b();
    void mnu1d1c();
    void mnu1d1d();
    void mnu1d1e();
    void mnu1d1f();
    void mnu1d2a();
    void mnu1d2b();
    void mnu1d2c();
    void mnu1d3();
    // Statistics menu
    void mnu1e1a();
    void mnu1e1b();
    void mnu1e2a();
    void mnu1e2b();
    void mnu1e2c();
    void mnu1e3();
    // Wheel menu
    void mnu1f1a();
    void mnu1f1b();
    void mnu1f1c();
    void mnu1f1d();
    void mnu1f2a();
    void mnu1f2b();
    // Setup and Help menus
    void mnu2a();
    // Asks message 10175 and resets the settings; true when the user said Yes.
    bool mnu2w();
    void mnu3a();
    void mnu3b();
    void mnu3c();

    // The address of the web page of database updates.
    QString databasesUpdateAddress() const;
    // Forgets the loaded database for good: no database, no automatic load.
    void forgetDatabase();

private:
    void resetToolbarLook();
    void beep();
    bool poolPlayers();
    bool wheelPoolPlayers();
    void statistics(const QString& window);
    void reloadHeader();

    AppState& app_;
    MenuHooks hooks_;
};
