#pragma once

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/status_bar.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

struct AppState;
class FrmPopUp;
class TrayIcon;
class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QWidget;

// The main window: menus, the toolbar of six picture buttons that open the module menus as
// pop-ups, the work area, and the status bar with the hint box `Tips`, the lottery box
// `Display` and four status icons. While it lives it is the application's status bar.
// Every menu item, of the menu bar and the pop-ups alike, runs through the command registry it is
// given, to which it adds its own commands (close, language, reset, tray).
class FrmMDI : public QMainWindow, public StatusBar {
    Q_OBJECT
public:
    FrmMDI(AppState& app, const CommandRegistry& commands, QWidget* parent = nullptr);
    ~FrmMDI() override;

    // The load sequence: tray mark, language, size (the first time), centring, showing, the
    // start-up file check.
    void MDIForm_Load();
    // The room for a window, frame and title bar included, that the work area holds when the main
    // window opens at its first size: enough for the largest of the program's windows.
    static QSize WindowRoom();
    // The size the main window opens at: the size it had when last closed (the "WindowSize"
    // setting), or the first size, whose work area holds WindowRoom(); never larger than the
    // screen's free area.
    QSize openingSize() const;
    // Every caption, picture and cursor in the current language.
    void MeLangue();
    // Marks the language item, stores "Language", captions this window and the pop-ups.
    void ApplyLanguage();
    // Puts the program into the tray (when the desktop has one).
    void SetMinimizeTray();
    // Draws every toolbar button flat and forgets the hovered one.
    void ResetToolbarLook();
    // Places the toolbar and status bar controls in proportion to the window's width.
    void LayOutMainWindow();

    // Runs the command of a menu item by its name (menu bar and pop-up menus alike); false when
    // the item has none.
    bool runCommand(const QString& itemName);

    // Called after the reset command has closed this window: runs the start-up again.
    std::function<void()> onRestart;

    // The toolbar button drawn raised on hover: 0 to 5, or -1 for none.
    int HoverButtonIndex = -1;

    // StatusBar
    void setTips(const QString& text) override;
    void setDisplay(const QString& text) override;
    QString tips() const override;
    QString display() const override;

    QMdiArea* workArea() const { return workArea_; }
    FrmPopUp* popUp() const { return popUp_.get(); }
    TrayIcon* tray() const { return tray_.get(); }
    QTimer* timer1() { return &timer1_; }
    // The button whose raised border is drawn on the bar now (-1: none).
    int drawnBorderIndex() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ToolbarBack;
    friend class ToolbarBack;

    void buildMenus();
    void buildToolbar(QWidget* central);
    void buildStatusBar(QWidget* central);
    void hoverButton(int index);
    void eraseToolbarDrawing();
    void toolbarClick(int index);
    void workAreaMouseMove();
    void statusIconHint(int icon);
    void statusIconPressed(int icon, Qt::KeyboardModifiers modifiers);
    void showFromTray();
    void runStep(const std::function<void()>& step);
    void setBusy();
    void addWindowCommands();
    void updateMinimumSize();
    void chooseLanguage(int languageIndex);
    void resetSettings();
    void switchTray();

    AppState& app_;
    StatusBar* previousStatusBar_ = nullptr;
    CommandRegistry commands_;
    CommandContext context_;
    std::unique_ptr<FrmPopUp> popUp_;
    std::unique_ptr<TrayIcon> tray_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QTimer timer1_;
    bool busy_ = false;  // the busy pointer is shown
    bool sized_ = false;  // opened at its opening size

    QWidget* back_ = nullptr;
    QMdiArea* workArea_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLineEdit* tipsBox_ = nullptr;
    QLineEdit* displayBox_ = nullptr;
    int boxHeight_ = 0;
    std::array<QWidget*, 6> img_{};
    std::array<QLabel*, 6> pic_{};
    std::array<QLabel*, 6> lb_{};
    std::array<QLabel*, 4> sAction_{};
};
