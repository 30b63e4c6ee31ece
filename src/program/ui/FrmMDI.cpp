#include "program/ui/FrmMDI.h"

#include "core/ui/menu_builder.h"

#include "core/app_state.h"
#include "core/loaded_lottery.h"
#include "core/main_commands.h"
#include "core/menu_tree.h"
#include "core/settings.h"
#include "core/texts.h"
#include "program/ui/FrmPopUp.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/runtime_error.h"
#include "platform/ui/tray_icon.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Design sizes and places, in twips.
constexpr int kDesignWidth = 9315;
constexpr int kDesignHeight = 5895;
constexpr int kBackHeight = 645;
constexpr int kImgWidth = 1500, kImgHeight = 510, kImgTop = 90;
constexpr int kPicSize = 420, kPicTop = 135;
constexpr int kLbWidth = 795, kLbFirstWidth = 800, kLbHeight = 255, kLbTop = 225;
constexpr int kStatusHeight = 330;
constexpr int kBoxTop = 15, kBoxHeight = 315;
constexpr int kIconSize = 240, kIconTop = 45;
// The least height of the work area in pixels, below which the window does not shrink.
constexpr int kLeastWorkAreaHeight = 80;
// The room the work area opens with: the largest window (the results of a pool check in French,
// with the longest names its fields hold) in a desktop's frame.
constexpr int kWindowRoomWidth = 13800, kWindowRoomHeight = 6900;

// The proportions of the window's width at which the controls stand.
constexpr double kPicLeft[6] = {0.0106, 0.1765, 0.3418, 0.5072, 0.6725, 0.8378};
constexpr double kImgLeft[6] = {0.0, 0.1653, 0.3307, 0.496, 0.6614, 0.8267};
constexpr double kImgWidthPart = 0.159;
constexpr double kLbLeft[6] = {0.06571, 0.2305, 0.3959, 0.5612, 0.7266, 0.8919};
constexpr double kIconLeft[4] = {0.86, 0.89, 0.92, 0.95};

// The toolbar buttons: caption, picture and the module menu each opens.
constexpr int kButtonText[6] = {Txt(501), Txt(502), Txt(503), Txt(504), Txt(505), Txt(506)};
const char* const kButtonPicture[6] = {"toolbar_check", "toolbar_database", "toolbar_pick",
                                       "toolbar_pool",  "toolbar_statistics", "toolbar_wheel"};
const char* const kButtonMenu[6] = {"mnu1a", "mnu1b", "mnu1c", "mnu1d", "mnu1e", "mnu1f"};
const char* const kIconPicture[4] = {"status_update", "status_edit", "status_add", "status_load"};

// The top-level menus whose opening erases the toolbar's drawing.

// One of our pictures, square.
QPixmap picture(const char* name, int sizePixels) {
    return LoadPicture(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)), QSize(sizePixels, sizePixels));
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(picture("quarvelline", size));
    return icon;
}

}

// A toolbar button: the area of one picture and its caption, which it covers. It is a real button,
// named by its caption, reached with Tab and run with Space or Enter; it paints only the keyboard's
// focus frame, the picture and the caption being drawn by their labels under it.
class ToolbarButton : public QAbstractButton {
public:
    explicit ToolbarButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(ColorFromBgr(LookColor::Black), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }
};

// The toolbar's bar: grey, with two lines under the menu bar (Line1 dark grey, Line2 white).
// Hover borders are kept by the bar's WindowDrawing and vanish when it is erased.
class FrmMDI::ToolbarBack : public QWidget {
public:
    explicit ToolbarBack(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Back"));
        setAutoFillBackground(true);
        SetWindowColours(this);
        setFixedHeight(TwipsToPixels(kBackHeight));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), 1), ColorFromBgr(LookColor::DarkGrey));
        painter.fillRect(QRect(0, 1, width(), 1), ColorFromBgr(LookColor::White));
    }
};

FrmMDI::FrmMDI(AppState& app, const CommandRegistry& commands, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      commands_(commands),
      context_(app, CommandHooks{[this] { ResetToolbarLook(); }, [this] { setBusy(); }, [] { QApplication::beep(); }}) {
    setObjectName(QStringLiteral("FrmMDI"));
    addWindowCommands();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    buildMenus();
    buildToolbar(central);
    workArea_ = new QMdiArea(central);
    workArea_->setObjectName(QStringLiteral("WorkArea"));
    workArea_->setBackground(ColorFromBgr(LookColor::DarkGrey));
    workArea_->viewport()->setMouseTracking(true);
    workArea_->viewport()->installEventFilter(this);
    buildStatusBar(central);
    column->addWidget(back_);
    column->addWidget(workArea_, 1);
    column->addWidget(picture2_);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, &FrmMDI::ResetToolbarLook);

    popUp_ = std::make_unique<FrmPopUp>(app_, this);
    tray_ = std::make_unique<TrayIcon>();
    connect(tray_.get(), &TrayIcon::doubleClicked, this, &FrmMDI::showFromTray);
    // Without a tray on the desktop the program only minimises.
    if (QAction* trayItem = actions_.value(QStringLiteral("mnu2y")))
        trayItem->setEnabled(TrayIcon::available());

    resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));

    // This window shows the status texts from now on, starting with those written so far.
    previousStatusBar_ = app_.services.statusBar;
    if (previousStatusBar_) {
        setTips(previousStatusBar_->tips());
        setDisplay(previousStatusBar_->display());
    }
    app_.services.statusBar = this;
}

FrmMDI::~FrmMDI() {
    if (app_.services.statusBar == this) {
        if (previousStatusBar_) {
            previousStatusBar_->setTips(tips());
            previousStatusBar_->setDisplay(display());
        }
        app_.services.statusBar = previousStatusBar_;
    }
    if (busy_)
        QApplication::restoreOverrideCursor();
}

// ---- Building ---------------------------------------------------------------------------

void FrmMDI::buildMenus() {
    MenuBuild build;
    build.topParent = menuBar();
    build.addTopLevel = [this](QMenu* menu) {
        menuBar()->addMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, &FrmMDI::eraseToolbarDrawing);
    };
    build.run = [this](const QString& name) { runCommand(name); };
    MenuSet set = BuildMenuTree(build);
    menus_ = set.menus;
    actions_ = set.actions;
    // Menus only show their items' shortcuts; the window reaches them.
    for (QAction* action : std::as_const(actions_))
        if (!action->menu())
            addAction(action);
    for (const char* checkable : {"mnu2b1", "mnu2b2", "mnu2y"})
        actions_.value(QString::fromLatin1(checkable))->setCheckable(true);
}

void FrmMDI::buildToolbar(QWidget* central) {
    back_ = new ToolbarBack(central);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSizeF(9.75);
    for (int i = 0; i < 6; ++i) {
        auto* img = new ToolbarButton(back_);
        img->setObjectName(QStringLiteral("Img_%1").arg(i));
        connect(img, &QAbstractButton::clicked, this, [this, i] { toolbarClick(i); });
        img->setGeometry(0, TwipsToPixels(kImgTop), TwipsToPixels(kImgWidth), TwipsToPixels(kImgHeight));
        auto* pic = new QLabel(back_);
        pic->setObjectName(QStringLiteral("Pic_%1").arg(i));
        pic->setGeometry(0, TwipsToPixels(kPicTop), TwipsToPixels(kPicSize), TwipsToPixels(kPicSize));
        auto* lb = new QLabel(back_);
        lb->setObjectName(QStringLiteral("Lb_%1").arg(i));
        lb->setAlignment(Qt::AlignCenter);
        lb->setFont(captionFont);
        QPalette palette = lb->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        lb->setPalette(palette);
        lb->setGeometry(0, TwipsToPixels(kLbTop), TwipsToPixels(i == 0 ? kLbFirstWidth : kLbWidth), TwipsToPixels(kLbHeight));
        // The picture and the caption let the mouse through to the button that covers them.
        for (QWidget* part : {static_cast<QWidget*>(pic), static_cast<QWidget*>(lb)})
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        img->setCursor(Qt::PointingHandCursor);
        img->setMouseTracking(true);
        img->installEventFilter(this);
        img_[i] = img;
        pic_[i] = pic;
        lb_[i] = lb;
    }
}

void FrmMDI::buildStatusBar(QWidget* central) {
    picture2_ = new QWidget(central);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    SetWindowColours(picture2_);
    picture2_->setMouseTracking(true);
    picture2_->installEventFilter(this);

    QFont boxFont(QStringLiteral("Times New Roman"));
    boxFont.setPointSizeF(8.25);
    for (QLineEdit** box : {&tipsBox_, &displayBox_}) {
        auto* edit = new QLineEdit(picture2_);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFont(boxFont);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, ColorFromBgr(LookColor::Background));
        palette.setColor(QPalette::Text, ColorFromBgr(LookColor::DarkRed));
        edit->setPalette(palette);
        *box = edit;
    }
    // The boxes take at least their design height and whatever their font needs, and the bar
    // holds them whole.
    boxHeight_ = std::max(TwipsToPixels(kBoxHeight), tipsBox_->sizeHint().height());
    for (QLineEdit* box : {tipsBox_, displayBox_})
        box->setGeometry(0, TwipsToPixels(kBoxTop), 100, boxHeight_);
    picture2_->setFixedHeight(std::max(TwipsToPixels(kStatusHeight), TwipsToPixels(kBoxTop) + boxHeight_ + 1));
    tipsBox_->setObjectName(QStringLiteral("Tips"));
    displayBox_->setObjectName(QStringLiteral("Display"));
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QLabel(picture2_);
        icon->setObjectName(QStringLiteral("SAction_%1").arg(i + 1));
        icon->setGeometry(0, TwipsToPixels(kIconTop), TwipsToPixels(kIconSize), TwipsToPixels(kIconSize));
        icon->setCursor(Qt::PointingHandCursor);
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
        sAction_[i] = icon;
    }
}

// ---- Load, language and layout ----------------------------------------------------------

void FrmMDI::runStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const RuntimeError& error) {
        // A failed step is reported and the load goes on with the next one.
        ShowErrorMessage(app_, 10025, error);
    }
}

void FrmMDI::MDIForm_Load() {
    timer1_.start();
    runStep([this] { actions_.value(QStringLiteral("mnu2y"))->setChecked(app_.settings.SystemTray); });
    runStep([this] { ApplyLanguage(); });
    runStep([this] {
        if (!sized_)
            resize(openingSize());
        sized_ = true;
    });
    runStep([this] { CentreForm(this); });
    runStep([this] {
        show();
        // The hourglass until the start-up check runs (see setBusy).
        setBusy();
    });
    runStep([this] { OpenWindow(app_, Windows::FrmCheck); });
    runStep([this] {
        if (busy_) {
            QApplication::restoreOverrideCursor();
            busy_ = false;
        }
        HoverButtonIndex = -1;
    });
}

QSize FrmMDI::WindowRoom() {
    return QSize(TwipsToPixels(kWindowRoomWidth), TwipsToPixels(kWindowRoomHeight));
}

QSize FrmMDI::openingSize() const {
    QSize size = app_.settings.MainWindowSize;
    if (!size.isValid()) {
        const int bars = menuBar()->sizeHint().height() + back_->height() + picture2_->height();
        size = QSize(std::max(TwipsToPixels(kDesignWidth), WindowRoom().width()),
                     std::max(TwipsToPixels(kDesignHeight), WindowRoom().height() + bars));
    }
    if (const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize frame = frameGeometry().size() - this->size();
        size = size.boundedTo(on->availableGeometry().size() - frame);
    }
    return size.expandedTo(minimumSize());
}

void FrmMDI::ApplyLanguage() {
    actions_.value(QStringLiteral("mnu2b1"))->setChecked(app_.settings.LanguageIndex == 0);
    actions_.value(QStringLiteral("mnu2b2"))->setChecked(app_.settings.LanguageIndex == 1);
    SetLanguage(app_, app_.settings.LanguageIndex);
    MeLangue();
    if (popUp_)
        popUp_->MeLangue();
}

void FrmMDI::MeLangue() {
    setWindowIcon(programIcon());
    setWindowTitle(LoadText(app_, 51));
    for (int i = 0; i < 6; ++i) {
        pic_[i]->setPixmap(picture(kButtonPicture[i], TwipsToPixels(kPicSize)));
        lb_[i]->setText(LoadText(app_, kButtonText[i]));
        static_cast<QAbstractButton*>(img_[i])->setText(lb_[i]->text());
    }
    // The status icons are named by what they do.
    const int iconNames[4] = {Txt(20501), Txt(20504), Txt(20506), Txt(20507)};
    for (int i = 0; i < 4; ++i) {
        sAction_[i]->setAccessibleName(LoadText(app_, iconNames[i]));
        sAction_[i]->setPixmap(picture(kIconPicture[i], TwipsToPixels(kIconSize)));
    }
    for (const MenuEntry& entry : MainMenuTree())
        if (QAction* action = actions_.value(QString::fromLatin1(entry.name)))
            action->setText(LoadText(app_, entry.text));
    actions_.value(QStringLiteral("mnu3z"))->setVisible(!app_.settings.WindowsNTFamily);
    // The lottery box speaks the new language too.
    ShowLotteryInStatusBar(app_);
    updateMinimumSize();
    LayOutMainWindow();
}

void FrmMDI::updateMinimumSize() {
    // The narrowest window in which no toolbar caption runs into the next one (nor past the
    // right edge) and the four status icons stand apart.
    int width = 0;
    for (int i = 0; i < 6; ++i) {
        const int caption = std::max(TwipsToPixels(i == 0 ? kLbFirstWidth : kLbWidth),
                                     lb_[i]->fontMetrics().horizontalAdvance(lb_[i]->text()) + 4);
        const double room = (i < 5 ? kLbLeft[i + 1] : 1.0) - kLbLeft[i];
        width = std::max(width, int(std::ceil(caption / room)));
    }
    const int icon = TwipsToPixels(kIconSize) + 2;
    width = std::max(width, int(std::ceil(icon / (kIconLeft[1] - kIconLeft[0]))));
    width = std::max(width, int(std::ceil(icon / (1.0 - kIconLeft[3]))));
    const int height = menuBar()->sizeHint().height() + back_->height() + kLeastWorkAreaHeight + picture2_->height();
    setMinimumSize(width, height);
}

void FrmMDI::LayOutMainWindow() {
    eraseToolbarDrawing();
    const int w = width();
    auto at = [w](double part) { return static_cast<int>(w * part); };
    tipsBox_->setGeometry(0, TwipsToPixels(kBoxTop), at(0.5), boxHeight_);
    displayBox_->setGeometry(at(0.505), TwipsToPixels(kBoxTop), at(0.34), boxHeight_);
    for (int i = 0; i < 6; ++i) {
        pic_[i]->move(at(kPicLeft[i]), TwipsToPixels(kPicTop));
        img_[i]->setGeometry(at(kImgLeft[i]), TwipsToPixels(kImgTop), at(kImgWidthPart), TwipsToPixels(kImgHeight));
        // A caption longer than its design width (a longer word in French) is not cut.
        const int designWidth = TwipsToPixels(i == 0 ? kLbFirstWidth : kLbWidth);
        const int textWidth = lb_[i]->fontMetrics().horizontalAdvance(lb_[i]->text()) + 4;
        lb_[i]->setGeometry(at(kLbLeft[i]), TwipsToPixels(kLbTop), std::max(designWidth, textWidth), TwipsToPixels(kLbHeight));
    }
    for (int i = 0; i < 4; ++i)
        sAction_[i]->move(at(kIconLeft[i]), TwipsToPixels(kIconTop));
    back_->update();
}

// ---- Toolbar look -----------------------------------------------------------------------

void FrmMDI::eraseToolbarDrawing() {
    if (back_)
        WindowDrawing::of(back_)->clearTransient();
}

int FrmMDI::drawnBorderIndex() const {
    for (const WindowDrawing::Line& line : WindowDrawing::of(back_)->transientLines())
        if (line.colour == LookColor::White)
            for (int i = 0; i < 6; ++i)
                if (line.owner == img_[i])
                    return i;
    return -1;
}

void FrmMDI::hoverButton(int index) {
    if (index == HoverButtonIndex)
        return;
    if (HoverButtonIndex >= 0)
        DrawControlBorder(back_, img_[HoverButtonIndex], 0, LookColor::Background, LookColor::Background,
                          LookColor::Background, LookColor::Background);
    DrawControlBorder(back_, img_[index], 0, LookColor::White, LookColor::DarkGrey, LookColor::White,
                      LookColor::DarkGrey);
    timer1_.stop();
    HoverButtonIndex = index;
}

void FrmMDI::ResetToolbarLook() {
    for (QWidget* img : img_)
        DrawControlBorder(back_, img, 0, LookColor::Background, LookColor::Background, LookColor::Background,
                          LookColor::Background);
    HoverButtonIndex = -1;
    timer1_.stop();
    QApplication::processEvents();
}

void FrmMDI::toolbarClick(int index) {
    QMenu* menu = popUp_ ? popUp_->menu(QString::fromLatin1(kButtonMenu[index])) : nullptr;
    if (!menu)
        return;
    const QRect button = img_[index]->geometry();
    QPoint anchor = back_->mapToGlobal(QPoint(button.left(), 0));
    // The Wheel menu hangs from the right edge of its button and opens to the left of it, so
    // that it stays on the screen at the right end of the bar.
    if (index == 5)
        anchor = back_->mapToGlobal(QPoint(button.left() + button.width() - menu->sizeHint().width(), 0));
    menu->popup(anchor);
}

// ---- Work area and status bar -----------------------------------------------------------

void FrmMDI::workAreaMouseMove() {
    // The comment of the loaded lottery, or the product name when there is none (or no lottery).
    const bool commented = !app_.lottery.DatabasePath.isEmpty() && !app_.lottery.LotteryComments.isEmpty();
    setTips(commented ? app_.lottery.LotteryComments : LoadText(app_, 51));
    timer1_.start();
}

void FrmMDI::statusIconHint(int icon) {
    const bool loaded = !app_.lottery.DatabasePath.isEmpty();
    switch (icon) {
    case 1: setTips(LoadText(app_, 20501)); break;
    case 2: setTips(loaded ? LoadText(app_, 20503) + app_.lottery.LotteryName : LoadText(app_, 20504)); break;
    case 3: setTips(loaded ? LoadText(app_, 20505) + app_.lottery.LotteryName : LoadText(app_, 20506)); break;
    case 4: setTips(LoadText(app_, 20507)); break;
    default: break;
    }
}

void FrmMDI::statusIconPressed(int icon, Qt::KeyboardModifiers modifiers) {
    switch (icon) {
    case 1: runCommand(QStringLiteral("mnu1b4")); break;
    case 2: runCommand(QStringLiteral("mnu1b1b")); break;
    case 3: runCommand(QStringLiteral("mnu1b1a")); break;
    case 4:
        if (modifiers == Qt::ShiftModifier) {
            runStep([this] { ForgetLottery(app_); });
            MDIForm_Load();
        } else {
            runCommand(QStringLiteral("mnu0a"));
        }
        break;
    default: break;
    }
}

void FrmMDI::setBusy() {
    if (!busy_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
    }
    QApplication::processEvents();
    // The window about to open takes the pointer back to the default once it runs.
    QTimer::singleShot(0, this, [this] {
        if (busy_) {
            QApplication::restoreOverrideCursor();
            busy_ = false;
        }
    });
}

namespace {
// A status box shows the start of a long text, and the whole of it as its tooltip.
void showStatusText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
    box->setToolTip(text);
}
}  // namespace

void FrmMDI::setTips(const QString& text) { showStatusText(tipsBox_, text); }
void FrmMDI::setDisplay(const QString& text) { showStatusText(displayBox_, text); }
QString FrmMDI::tips() const { return tipsBox_->text(); }
QString FrmMDI::display() const { return displayBox_->text(); }

// ---- Events -----------------------------------------------------------------------------

bool FrmMDI::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool moved = type == QEvent::MouseMove || type == QEvent::Enter;
    if (watched == workArea_->viewport()) {
        if (type == QEvent::MouseMove)
            workAreaMouseMove();
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == picture2_) {
        if (type == QEvent::MouseMove)
            setTips(LoadText(app_, 51));
        return QMainWindow::eventFilter(watched, event);
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != sAction_[i])
            continue;
        // The icon's events stop here: the bar under it has a hint of its own.
        if (moved) {
            statusIconHint(i + 1);
            return type == QEvent::MouseMove;
        }
        if (type == QEvent::MouseButtonPress) {
            statusIconPressed(i + 1, static_cast<QMouseEvent*>(event)->modifiers());
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    for (int i = 0; i < 6; ++i) {
        if (watched != img_[i] && watched != pic_[i] && watched != lb_[i])
            continue;
        if (moved || type == QEvent::FocusIn)
            hoverButton(i);
        return QMainWindow::eventFilter(watched, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMDI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutMainWindow();
}

void FrmMDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && app_.settings.SystemTray &&
        TrayIcon::available())
        QTimer::singleShot(0, this, &FrmMDI::SetMinimizeTray);
}

void FrmMDI::SetMinimizeTray() {
    // Without a tray on the desktop the window stays minimised on the task bar.
    if (!TrayIcon::available())
        return;
    tray_->add(windowIcon(), LoadText(app_, 51));
    hide();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void FrmMDI::showFromTray() {
    // Back on the screen and on the task bar; the icon stays in the tray.
    showNormal();
    raise();
    activateWindow();
}

void FrmMDI::closeEvent(QCloseEvent* event) {
    // The size it opens at the next time (its own size when maximised or minimised).
    const QSize kept = isMaximized() || isMinimized() ? normalGeometry().size() : size();
    if (kept.isValid() && !kept.isEmpty())
        runStep([this, kept] { SetSetting(app_, Setting::WindowSize, WindowSizeText(kept)); });
    tray_->remove();
    popUp_.reset();
    timer1_.stop();
    QMainWindow::closeEvent(event);
}

// ---- Commands ---------------------------------------------------------------------------

bool FrmMDI::runCommand(const QString& itemName) { return commands_.run(itemName, context_); }

void FrmMDI::addWindowCommands() {
    commands_.add("mnu0c", [this](CommandContext&) { close(); });
    commands_.add("mnu2b1", [this](CommandContext&) { chooseLanguage(0); });
    commands_.add("mnu2b2", [this](CommandContext&) { chooseLanguage(1); });
    commands_.add("mnu2w", [this](CommandContext&) { resetSettings(); });
    commands_.add("mnu2y", [this](CommandContext&) { switchTray(); });
    // The system-resources page belongs to another desktop; the item is hidden here.
    commands_.add("mnu3z", [](CommandContext&) {});
}

void FrmMDI::chooseLanguage(int languageIndex) {
    app_.settings.LanguageIndex = languageIndex;
    ApplyLanguage();
}

void FrmMDI::resetSettings() {
    if (!AskAndResetSettings(app_))
        return;
    close();
    if (onRestart)
        onRestart();
}

void FrmMDI::switchTray() {
    QAction* item = actions_.value(QStringLiteral("mnu2y"));
    if (!TrayIcon::available()) {
        item->setChecked(app_.settings.SystemTray);
        return;
    }
    // The mark and the setting go together: the command reverses both.
    SetSetting(app_, Setting::SystemTray, FlagText(!app_.settings.SystemTray));
    item->setChecked(app_.settings.SystemTray);
    if (!app_.settings.SystemTray)
        tray_->remove();
}
