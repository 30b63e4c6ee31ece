#pragma once

#include "core/status_bar.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

struct AppState;
class MenuCommands;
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
class FrmMDI : public QMainWindow, public StatusBar {
    Q_OBJECT
public:
    explicit FrmMDI(AppState& app, QWidget* parent = nullptr);
    ~FrmMDI() override;

    // The load sequence: tray mark, language, centring, showing, the start-up file check.
    void MDIForm_Load();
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

    // Runs the handler of a menu item by its name (menu bar and pop-up menus alike).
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

    // File menu
    void mnu0a_Click();
    void mnu0b_Click();
    void mnu0c_Click();
    // Check menu
    void mnu1a1_Click();
    void mnu1a2_Click();
    void mnu1a3_Click();
    void mnu1a4_Click();
    // Database menu
    void mnu1b1a_Click();
    void mnu1b1b_Click();
    void mnu1b1c_Click();
    void mnu1b2_Click();
    void mnu1b3_Click();
    void mnu1b4_Click();
    // Pick menu
    void mnu1c1a_Click();
    void mnu1c1b_Click();
    void mnu1c2a_Click();
    void mnu1c2b_Click();
    void mnu1c2c_Click();
    void mnu1c3_Click();
    // Pool menu
    void mnu1d1a_Click();
    void mnu1d1b_Click();
    void mnu1d1c_Click();
    void mnu1d1d_Click();
    void mnu1d1e_Click();
    void mnu1d1f_Click();
    void mnu1d2a_Click();
    void mnu1d2b_Click();
    void mnu1d2c_Click();
    void mnu1d3_Click();
    // Statistics menu
    void mnu1e1a_Click();
    void mnu1e1b_Click();
    void mnu1e2a_Click();
    void mnu1e2b_Click();
    void mnu1e2c_Click();
    void mnu1e3_Click();
    // Wheel menu
    void mnu1f1a_Click();
    void mnu1f1b_Click();
    void mnu1f1c_Click();
    void mnu1f1d_Click();
    void mnu1f2a_Click();
    void mnu1f2b_Click();
    // Setup menu
    void mnu2a_Click();
    void mnu2b1_Click();
    void mnu2b2_Click();
    void mnu2w_Click();
    void mnu2y_Click();
    // Help menu
    void mnu3a_Click();
    void mnu3b_Click();
    void mnu3c_Click();
    void mnu3z_Click();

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

    AppState& app_;
    StatusBar* previousStatusBar_ = nullptr;
    std::unique_ptr<MenuCommands> commands_;
    std::unique_ptr<FrmPopUp> popUp_;
    std::unique_ptr<TrayIcon> tray_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QTimer timer1_;
    bool busy_ = false;  // the busy pointer is shown

    QWidget* back_ = nullptr;
    QMdiArea* workArea_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLineEdit* tipsBox_ = nullptr;
    QLineEdit* displayBox_ = nullptr;
    std::array<QWidget*, 6> img_{};
    std::array<QLabel*, 6> pic_{};
    std::array<QLabel*, 6> lb_{};
    std::array<QLabel*, 4> sAction_{};
};
