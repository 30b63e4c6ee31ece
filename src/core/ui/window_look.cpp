/*
 * Gives windows their pictures, pointer, colours, positions, borders and picture buttons. Border
 * helpers measure a control in twips and hand boxes or lines to the one WindowDrawing kept per
 * surface, which repaints them whenever the surface is painted. A PictureButton reports hovering
 * and presses by signal; its PictureButtonRow turns these into bold captions, borders and status
 * bar hints, with hoverIndex_ recording which button has the hover border. The row lays itself out
 * again from its design after a button is added or a caption changes.
 */
#include "core/ui/window_look.h"

#include "core/app_state.h"
#include "core/status_bar.h"
#include "core/ui/text_fit.h"

#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <cmath>

// An empty size means different things by format: an SVG gives a null pixmap, while other pictures
// come back at their own size. A picture that cannot be read gives a null pixmap either way.
QPixmap LoadPicture(const QString& path, const QSize& size) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || size.isEmpty())
            return QPixmap();
        QPixmap pixmap(size);
        // A new pixmap holds undefined pixels, so it is cleared first; the parts the SVG leaves
        // unpainted then stay see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return pixmap;
    }
    const QPixmap pixmap(path);
    if (pixmap.isNull() || size.isEmpty())
        return pixmap;
    // The picture is stretched to exactly the size asked for, even when that changes its
    // proportions.
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An override cursor already in place is changed rather than stacked upon, so repeated calls add
// no further levels to Qt's cursor stack.
void SetHourglass() {
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// Qt stacks override cursors, so the loop takes off every level, including those set by other
// code.
void SetDefaultPointer() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// The result is relative to the screen's own corner. It turns negative when the window is larger:
// a width of 1000 on a screen of 800 gives -100, so both sides stick out equally.
QPoint CentredPosition(const QSize& screen, const QSize& window) {
    return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

// Only the window and button roles take the two colours given; entry fields stay black on white
// and the shading keeps fixed greys, apart from Midlight, which is derived from the background.
void SetWindowColours(QWidget* window, quint32 background, quint32 text) {
    QPalette palette = window->palette();
    const QColor back = ColorFromBgr(background), fore = ColorFromBgr(text);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, back);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, fore);
    palette.setColor(QPalette::Base, ColorFromBgr(LookColor::White));
    palette.setColor(QPalette::AlternateBase, back);
    palette.setColor(QPalette::Text, ColorFromBgr(LookColor::Black));
    palette.setColor(QPalette::Light, ColorFromBgr(LookColor::White));
    palette.setColor(QPalette::Midlight, back.lighter(110));
    palette.setColor(QPalette::Mid, ColorFromBgr(LookColor::DarkGrey));
    palette.setColor(QPalette::Dark, ColorFromBgr(LookColor::DarkGrey));
    palette.setColor(QPalette::Shadow, ColorFromBgr(LookColor::Black));
    palette.setColor(QPalette::Highlight, ColorFromBgr(LookColor::DarkBlue));
    palette.setColor(QPalette::HighlightedText, ColorFromBgr(LookColor::White));
    palette.setColor(QPalette::PlaceholderText, ColorFromBgr(LookColor::DarkGrey));
    // This must follow the settings above: setting a role without naming a group writes all
    // groups, Disabled included, and would overwrite this grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, ColorFromBgr(LookColor::DarkGrey));
    window->setPalette(palette);
    // Qt does not by itself paint a child widget's background from its palette, so without this
    // the new colour could stay unseen there.
    window->setAutoFillBackground(true);
}

// With no visible window to centre on, the screen is used instead; a null window is passed on as
// well, since CentreForm ignores it.
void CentreOnWindow(QWidget* window, const QWidget* over) {
    if (!window || !over || !over->isVisible()) {
        CentreForm(window);
        return;
    }
    const QRect target = over->window()->frameGeometry();
    // Before it is shown a window has no frame to measure, so its bare size stands in for the
    // outer size.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    QPoint place = target.topLeft() + CentredPosition(target.size(), outer);
    // Kept on the screen of the window it is centred on, as far as it fits.
    if (QScreen* screen = over->window()->screen()) {
        const QRect area = screen->availableGeometry();
        // QRect's right edge is left + width - 1, hence the + 1. On an area from 0 to 1919, a
        // window 600 wide wanted at 1500 is moved to 1320. The left limit is applied last, so a
        // window wider than the area keeps its left edge in view.
        place.setX(qMax(area.left(), qMin(place.x(), area.right() + 1 - outer.width())));
        place.setY(qMax(area.top(), qMin(place.y(), area.bottom() + 1 - outer.height())));
    }
    window->move(place);
}

void CentreForm(QWidget* window) {
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen is measured here, including room taken by a task bar, unlike
    // CentreOnWindow, which keeps to the available area. Adding its top left corner matters on a
    // second screen, whose coordinates need not start at 0.
    const QRect area = screen->geometry();
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(area.topLeft() + CentredPosition(area.size(), outer));
}

// ---------------------------------------------------------------------------------------------
// Kept drawing

WindowDrawing::WindowDrawing(QWidget* surface) : QObject(surface), surface_(surface) {
    // Being a child of the surface, the drawing is deleted along with it, so callers of of() must
    // not delete what they get.
    setObjectName(QStringLiteral("WindowDrawing"));
    surface->installEventFilter(this);
}

// The search stops at direct children. A deeper one would find the drawing of a button row inside
// the window and paint the window's borders on the wrong surface.
WindowDrawing* WindowDrawing::of(QWidget* surface) {
    if (auto* existing = surface->findChild<WindowDrawing*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WindowDrawing(surface);
}

// The owner is a key: its earlier boxes are replaced and those of other owners stay. Each box must
// carry the same owner, or a later call will not find it to remove.
void WindowDrawing::setBoxes(const QObject* owner, const QList<Box>& boxes) {
    boxes_.removeIf([owner](const Box& box) { return box.owner == owner; });
    boxes_ << boxes;
    surface_->update();
}

// Works by owner as setBoxes does; an empty list just removes the owner's lines. They last until
// replaced, erased or cleared when the window is exposed again.
void WindowDrawing::setTransientLines(const QObject* owner, const QList<Line>& lines) {
    transient_.removeIf([owner](const Line& line) { return line.owner == owner; });
    transient_ << lines;
    if (!lines.isEmpty())
        watchTopLevel();
    surface_->update();
}

// With nothing to clear it returns early, so an expose event asks for no needless repaint.
void WindowDrawing::clearTransient() {
    if (transient_.isEmpty())
        return;
    transient_.clear();
    surface_->update();
}

QList<WindowDrawing::Line> WindowDrawing::transientLines() const {
    return transient_;
}

// The native window may not exist yet when the drawing is made, so it is looked up each time lines
// are set. If the surface has come under another native window, the filter moves there.
void WindowDrawing::watchTopLevel() {
    QWindow* handle = surface_->window() ? surface_->window()->windowHandle() : nullptr;
    if (!handle || handle == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = handle;
    handle->installEventFilter(this);
}

namespace {
void fillPixels(QPainter& painter, int x, int y, int width, int height, const QColor& colour) {
    if (width > 0 && height > 0)
        painter.fillRect(QRect(x, y, width, height), colour);
}

// The end point is left out, whichever way the line runs: pixels 10 to 15 fill 10..14, and 15 to
// 10 fill 11..15. A line of no length draws nothing, and neither does a slanting one.
void paintLine(QPainter& painter, const WindowDrawing::Line& line) {
    const QColor colour = ColorFromBgr(line.colour);
    const int x1 = TwipsToPixels(line.from.x()), y1 = TwipsToPixels(line.from.y());
    const int x2 = TwipsToPixels(line.to.x()), y2 = TwipsToPixels(line.to.y());
    if (y1 == y2)
        fillPixels(painter, std::min(x1, x2) + (x2 < x1 ? 1 : 0), y1, std::abs(x2 - x1), 1, colour);
    else if (x1 == x2)
        fillPixels(painter, x1, std::min(y1, y2) + (y2 < y1 ? 1 : 0), 1, std::abs(y2 - y1), colour);
}

// Unlike a line, a box includes both its corners: pixels 10 to 20 make a width of 11. The far
// corner is computed as left + width because QRect::right() would be one less.
void paintBox(QPainter& painter, const WindowDrawing::Box& box) {
    const QColor colour = ColorFromBgr(box.colour);
    const int x1 = TwipsToPixels(box.twips.left()), y1 = TwipsToPixels(box.twips.top());
    const int x2 = TwipsToPixels(box.twips.left() + box.twips.width());
    const int y2 = TwipsToPixels(box.twips.top() + box.twips.height());
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    fillPixels(painter, x1, y1, w, 1, colour);
    fillPixels(painter, x1, y2, w, 1, colour);
    fillPixels(painter, x1, y1, 1, h, colour);
    fillPixels(painter, x2, y1, 1, h, colour);
}
}

// Boxes come first, so hover and press borders lie over a frame where they meet.
void WindowDrawing::paint(QPainter& painter) const {
    for (const Box& box : boxes_)
        paintBox(painter, box);
    for (const Line& line : transient_)
        paintLine(painter, line);
}

// Sees the surface's paint event ahead of the widget itself. A PictureButtonRow is passed over
// because its own paintEvent calls paint(); the test goes by class name, so renaming that class
// would have its drawing painted twice.
bool WindowDrawing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::Paint && !surface_->inherits("PictureButtonRow")) {
        // Drawn before the window's own painting, as the background image it keeps.
        QPainter painter(surface_);
        // The painter ends with this block, before the event goes on, since a widget can have just
        // one active painter at a time.
        paint(painter);
    } else if (watched == watchedWindow_ && event->type() == QEvent::Expose) {
        // The window comes back on screen: the kept drawing is redrawn, the hover border not.
        clearTransient();
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Frames and borders

namespace {
// A child's rectangle in twips of the window that holds it.
QRect twipsIn(const QWidget* window, const QWidget* control) {
    // mapTo needs the window to be an ancestor of the control, though not necessarily its direct
    // parent.
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return QRect(PixelsToTwips(at.x()), PixelsToTwips(at.y()), PixelsToTwips(control->width()),
                 PixelsToTwips(control->height()));
}

// The width is the plain difference, so left + width gives x2 again, which is how paintBox finds
// the far corner.
QRect fromCorners(int x1, int y1, int x2, int y2) {
    return QRect(x1, y1, x2 - x1, y2 - y1);
}
}

// The frame is two boxes of equal size, a white one set 15 twips right and down from a grey one,
// which looks engraved. Its right side follows the last button and its bottom the last caption, so
// both must be in place already. With the first button as owner, a repeated call replaces the old
// frame.
void DrawButtonBarFrame(QWidget* window, const QWidget* firstButton, const QWidget* lastButton,
                        const QWidget* lastCaption) {
    if (!window || !firstButton || !lastButton || !lastCaption)
        return;
    const QRect first = twipsIn(window, firstButton);
    const QRect last = twipsIn(window, lastButton);
    const QRect caption = twipsIn(window, lastCaption);
    const int right = last.left() + last.width();
    const int bottom = caption.top() + caption.height();
    WindowDrawing::of(window)->setBoxes(
        firstButton, {{fromCorners(first.left() - 250, first.top() - 150, right + 250, bottom + 120),
                       LookColor::DarkGrey, firstButton},
                      {fromCorners(first.left() - 235, first.top() - 135, right + 265, bottom + 135),
                       LookColor::White, firstButton}});
}

void DrawControlBorder(QWidget* window, const QWidget* control, int gap, quint32 top, quint32 bottom,
                       quint32 left, quint32 right) {
    if (!window || !control)
        return;
    const QRect r = twipsIn(window, control);
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    // Lines leave out their end point, so the top and right ones run 15 twips further to close
    // their corners. The right line, drawn last, gives its colour to both corners it shares with
    // the top and bottom.
    WindowDrawing::of(window)->setTransientLines(
        control, {{{l - gap, t - gap}, {l + w + gap + 15, t - gap}, top, true, control},
                  {{l - gap, t + h + gap}, {l + w + gap, t + h + gap}, bottom, true, control},
                  {{l - gap, t - gap}, {l - gap, t + h + gap}, left, true, control},
                  {{l + w + gap, t - gap}, {l + w + gap, t + h + gap + 15}, right, true, control}});
}

// Light above and left with dark below and right reads as raised; DrawSunkenBorder swaps the two.
// Both store lines under the control, so one replaces the other.
void DrawRaisedBorder(QWidget* window, const QWidget* control) {
    DrawControlBorder(window, control, 60, LookColor::White, LookColor::DarkGrey, LookColor::White,
                      LookColor::DarkGrey);
}

void DrawSunkenBorder(QWidget* window, const QWidget* control) {
    DrawControlBorder(window, control, 60, LookColor::DarkGrey, LookColor::White, LookColor::DarkGrey,
                      LookColor::White);
}

void EraseControlBorder(QWidget* window, const QWidget* control) {
    // A border painted in the windows' grey is no border: nothing is kept for it.
    if (window && control)
        WindowDrawing::of(window)->setTransientLines(control, {});
}

// The pane serves as a print cursor: the caller sets InfoLineY once, and each call moves it down a
// step, even when the value is empty. The painter's pen is left in the last colour used.
void PrintInfoLine(QPainter& painter, InfoPane& pane, const QString& label, quint32 labelColour,
                   const QString& value, quint32 valueColour) {
    // drawText takes the baseline, so the font's ascent is added to make InfoLineY mean the top of
    // the text.
    const int baseline = TwipsToPixels(pane.InfoLineY) + painter.fontMetrics().ascent();
    painter.setPen(ColorFromBgr(labelColour));
    painter.drawText(QPoint(TwipsToPixels(pane.InfoLabelX), baseline), label);
    if (!value.isEmpty()) {
        painter.setPen(ColorFromBgr(valueColour));
        painter.drawText(QPoint(TwipsToPixels(pane.InfoValueX), baseline), value);
    }
    pane.InfoLineY += pane.InfoLineStep;
}

// ---------------------------------------------------------------------------------------------
// Picture buttons

PictureButton::PictureButton(const QString& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only while a mouse button is held and hovered could not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    // Pressed, the picture sits 15 twips right and down; released, it is back home.
    connect(this, &QAbstractButton::pressed, this, [this] { sink(true); });
    connect(this, &QAbstractButton::released, this, [this] { sink(false); });
}

// The guard keeps home_ right: a second press signal while sunk would save the shifted position as
// home, and the button would creep at each press.
void PictureButton::sink(bool down) {
    if (down == sunk_)
        return;
    sunk_ = down;
    if (down) {
        home_ = pos();
        move(home_ + QPoint(TwipsToPixels(15), TwipsToPixels(15)));
    } else {
        move(home_);
    }
}

// click() sends pressed, released and clicked in turn, so the row reacts as to the mouse.
// Returning at once keeps the key from travelling on to the parent.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::setPicture(const QString& picture) {
    picture_ = picture;
    update();
}

QSize PictureButton::sizeHint() const {
    return QSize(32, 32);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasFocus()) {
        // The keyboard's place: a dotted frame just inside the picture's edge.
        QPen pen(ColorFromBgr(LookColor::Black), 1, Qt::DotLine);
        painter.setPen(pen);
        // drawRect with a one pixel pen covers one pixel more than the rectangle's size, so it is
        // shrunk to stay inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (picture_.isEmpty())
        return;
    // Set after the focus frame is drawn, so that only the picture fades.
    if (!isEnabled())
        painter.setOpacity(0.4);
    if (picture_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(picture_);
        if (renderer.isValid())
            renderer.render(&painter, QRectF(rect()));
    } else {
        const QPixmap pixmap(picture_);
        if (!pixmap.isNull())
            painter.drawPixmap(rect(), pixmap);
    }
}

// Hovering is reported on moves as well as on entry: a release clears the row's border while the
// pointer is still here, and the next move brings it back.
void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    if (!isDown() && !(event->buttons() & Qt::LeftButton))
        emit hovered();
    QAbstractButton::mouseMoveEvent(event);
    event->accept();  // the row under the button never takes it for a move between buttons
}

void PictureButton::enterEvent(QEnterEvent* event) {
    if (!isDown())
        emit hovered();
    QAbstractButton::enterEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Button rows

namespace {
// Room around the buttons for the frame and the borders (twips, whole pixels).
constexpr int kMarginLeft = 270;
// These exceed the reach of DrawButtonBarFrame, whose outermost edges lie 250 left, 150 above, 265
// right and 135 below. A wider frame needs larger margins, or the row's edge cuts it off.
constexpr int kMarginTop = 165;
constexpr int kMarginRight = 285;
constexpr int kMarginBottom = 150;
}

PictureButtonRow::PictureButtonRow(AppState& app, QWidget* window, const ButtonRowLayout& layout)
    : QWidget(window), app_(app), design_(layout), layout_(layout) {
    setObjectName(QStringLiteral("PictureButtonRow"));
    setProperty(FitsOwnTexts, true);
    setMouseTracking(true);
    relayout();
}

// Positions in the layout are twips of the window; taking off originTwips_ makes them relative to
// the row. With left 600, pitch 900 and origin 230, button 2 stands at 600 + 1800 - 230 = 2170.
QRect PictureButtonRow::buttonTwips(int index) const {
    const int step = index * layout_.pitch;
    return QRect(layout_.left + (layout_.column ? 0 : step) - originTwips_.x(),
                 layout_.top + (layout_.column ? step : 0) - originTwips_.y(), layout_.imageWidth,
                 layout_.imageHeight);
}

QRect PictureButtonRow::captionTwips(int index) const {
    const QRect image = buttonTwips(index);
    return QRect(image.left() + layout_.captionLeft, image.top() + layout_.captionTop, layout_.captionWidth,
                 layout_.captionHeight);
}

// Measures the captions, derives layout_ from design_, then sizes the row and places its children.
// The order matters: buttonTwips and captionTwips read layout_ and originTwips_, and the frame
// reads the finished geometry.
void PictureButtonRow::relayout() {
    // Each caption as wide as its text, bold (as when pressed) or not, centred where it was; the
    // buttons apart enough for their captions to stand clear of one another.
    int widest = 0, tallest = 0;
    for (const QLabel* caption : std::as_const(captions_)) {
        QFont bold = caption->font();
        bold.setBold(true);
        // Both weights are measured so that turning a caption bold on a press needs no new layout.
        widest = std::max({widest, caption->fontMetrics().horizontalAdvance(caption->text()),
                           QFontMetrics(bold).horizontalAdvance(caption->text())});
        tallest = std::max(tallest, caption->sizeHint().height());
    }
    const int textWidth = PixelsToTwips(widest + 4);
    // Starting again from the design keeps widening from adding up over calls and lets the row
    // tighten when a caption gets shorter.
    layout_ = design_;
    layout_.captionWidth = std::max(design_.captionWidth, textWidth);
    // Half the extra width goes to the left: a design width of 900 widened to 1200 moves the
    // caption 150 twips left, so its centre stays put.
    layout_.captionLeft = design_.captionLeft - (layout_.captionWidth - design_.captionWidth) / 2;
    layout_.captionHeight = std::max(design_.captionHeight, PixelsToTwips(tallest));
    constexpr int kCaptionGap = 60;
    if (design_.column)
        layout_.pitch = std::max(design_.pitch, layout_.captionTop + PixelsToTwips(tallest) + kCaptionGap);
    else
        layout_.pitch = std::max(design_.pitch, textWidth + kCaptionGap);

    // The row's rectangle in its window (twips) under a layout: the buttons, their captions and
    // the room of the frame and the borders.
    const int n = std::max<int>(0, buttons_.size() - 1);
    // A caption may stick out past its picture on either side, so each edge takes whichever
    // reaches further. With no buttons n is 0, and room for one is still counted.
    const auto extent = [n](const ButtonRowLayout& l) {
        const int left = std::min(l.left, l.left + l.captionLeft) - kMarginLeft;
        const int top = l.top - kMarginTop;
        const int across = l.column ? 0 : n * l.pitch, down = l.column ? n * l.pitch : 0;
        const int right = std::max(l.left + across + l.imageWidth, l.left + across + l.captionLeft + l.captionWidth) +
                          kMarginRight;
        const int bottom =
            std::max(l.top + down + l.imageHeight, l.top + down + l.captionTop + l.captionHeight) + kMarginBottom;
        return QRect(left, top, right - left, bottom - top);
    };
    const QRect fitted = extent(layout_);
    const QRect design = extent(design_);
    originTwips_ = fitted.topLeft();
    fittedSize_ = QSize(TwipsToPixels(fitted.width()), TwipsToPixels(fitted.height()));
    // Placed at its design's twips, it keeps the place and the room its window's fitting gives it
    // (its size hint holds its captions).
    if (!placed_)
        move(TwipsToPixels(design.x()), TwipsToPixels(design.y()));
    placed_ = true;
    // This only ever enlarges the row, at least to its design size; room beyond that is requested
    // through the size hint, which updateGeometry announces as changed.
    resize(size().expandedTo(QSize(TwipsToPixels(design.width()), TwipsToPixels(design.height()))));
    updateGeometry();
    for (int i = 0; i < buttons_.size(); ++i) {
        const QRect b = buttonTwips(i), c = captionTwips(i);
        // A pressed button is skipped, because on release it moves back to the position it saved
        // and would undo a new one.
        if (!buttons_[i]->isPressed())
            buttons_[i]->setGeometry(TwipsToPixels(b.left()), TwipsToPixels(b.top()), TwipsToPixels(b.width()),
                                     TwipsToPixels(b.height()));
        captions_[i]->setGeometry(TwipsToPixels(c.left()), TwipsToPixels(c.top()), TwipsToPixels(c.width()),
                                  TwipsToPixels(c.height()));
    }
    if (layout_.framed && !buttons_.isEmpty())
        DrawButtonBarFrame(this, buttons_.first(), buttons_.last(), captions_.last());
}

QSize PictureButtonRow::sizeHint() const {
    return fittedSize_;
}

// The index returned is the button's place in three parallel lists and is captured by the handlers
// below. It stays valid because buttons are only appended.
int PictureButtonRow::addButton(const QString& picture, const QString& caption, const QString& hint) {
    const int index = buttons_.size();
    auto* button = new PictureButton(picture, this);
    button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(layout_.imageName)).arg(index));
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(layout_.captionName)).arg(index));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    // The mouse passes through a caption to the row, so pointing at one counts as pointing at the
    // background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttons_ << button;
    captions_ << label;
    hints_ << hint;

    button->setText(caption);  // its name for the keyboard's user and the screen reader
    connect(button, &PictureButton::hovered, this, [this, index] { hoverButton(index); });
    connect(button, &QAbstractButton::pressed, this, [this, index] {
        QFont bold = captions_[index]->font();
        bold.setBold(true);
        captions_[index]->setFont(bold);
        DrawSunkenBorder(this, buttons_[index]);
    });
    // Forgetting the hover lets hoverButton draw the raised border again for this same button. Qt
    // sends released before clicked, so a look set by markChosen in answer to clicked is not
    // undone here.
    connect(button, &QAbstractButton::released, this, [this, index] {
        QFont plain = captions_[index]->font();
        plain.setBold(false);
        captions_[index]->setFont(plain);
        EraseControlBorder(this, buttons_[index]);
        hoverIndex_ = -1;
    });
    connect(button, &QAbstractButton::clicked, this, [this, index] { emit clicked(index); });
    // The hint follows the keyboard as it follows the mouse.
    button->installEventFilter(this);
    relayout();
    // Children added to a parent already on screen stay hidden until shown.
    button->show();
    label->show();
    return index;
}

// An index out of range changes no text, as value() then gives null. A longer caption can move all
// the buttons, hence the new layout.
void PictureButtonRow::setCaption(int index, const QString& caption) {
    if (QLabel* label = captions_.value(index))
        label->setText(caption);
    if (PictureButton* button = buttons_.value(index))
        button->setText(caption);
    relayout();
}

// Focus goes through hoverButton too, so keyboard and mouse share one hover border, and the latest
// of them has it.
bool PictureButtonRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < buttons_.size(); ++i)
            if (buttons_[i] == watched)
                hoverButton(i);
    return QWidget::eventFilter(watched, event);
}

void PictureButtonRow::setHint(int index, const QString& hint) {
    if (index >= 0 && index < hints_.size())
        hints_[index] = hint;
}

void PictureButtonRow::setPicture(int index, const QString& picture) {
    if (PictureButton* button = buttons_.value(index))
        button->setPicture(picture);
}

void PictureButtonRow::setButtonEnabled(int index, bool enabled) {
    if (PictureButton* button = buttons_.value(index)) {
        button->setEnabled(enabled);
        captions_[index]->setEnabled(enabled);
        // The raised border is taken away with the enabled state, so a disabled button does not
        // look ready to press.
        if (!enabled && hoverIndex_ == index)
            resetLook();
    }
}

// An empty hint, the state until this is called, leaves the status bar's text alone when the
// pointer moves off a button.
void PictureButtonRow::setDefaultHint(const QString& hint) {
    defaultHint_ = hint;
}

// Mouse moves send the same index over and over, so a repeat returns before any redrawing. The
// index must be that of an existing button.
void PictureButtonRow::hoverButton(int index) {
    if (index == hoverIndex_)
        return;
    if (hoverIndex_ >= 0)
        EraseControlBorder(this, buttons_.value(hoverIndex_));
    hoverIndex_ = index;
    DrawRaisedBorder(this, buttons_[index]);
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(hints_.value(index));
}

void PictureButtonRow::resetLook() {
    if (hoverIndex_ >= 0)
        EraseControlBorder(this, buttons_.value(hoverIndex_));
    hoverIndex_ = -1;
}

// With exclusive set, the other captions lose their bold; otherwise they keep it, so several can
// be marked. An index of -1 with exclusive clears them all. The border is recorded as a hover, so
// it goes once the pointer moves to another button or the background, while the bold stays.
void PictureButtonRow::markChosen(int index, bool exclusive) {
    for (int i = 0; i < captions_.size(); ++i) {
        if (!exclusive && i != index)
            continue;
        QFont font = captions_[i]->font();
        font.setBold(i == index);
        captions_[i]->setFont(font);
    }
    if (index >= 0 && index < buttons_.size()) {
        if (hoverIndex_ >= 0 && hoverIndex_ != index)
            EraseControlBorder(this, buttons_.value(hoverIndex_));
        hoverIndex_ = index;
        DrawRaisedBorder(this, buttons_[index]);
    }
}

void PictureButtonRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    WindowDrawing::of(this)->paint(painter);
}

void PictureButtonRow::mouseMoveEvent(QMouseEvent*) {
    // Over the row's background, between the buttons.
    resetLook();
    if (!defaultHint_.isEmpty() && app_.services.statusBar)
        app_.services.statusBar->setTips(defaultHint_);
}

// While a button is held down its sunken border must stay, so nothing is reset; the released
// handler clears it later.
void PictureButtonRow::leaveEvent(QEvent*) {
    bool pressed = false;
    for (const PictureButton* button : buttons_)
        pressed = pressed || button->isPressed();
    if (pressed)
        return;
    resetLook();
    if (!defaultHint_.isEmpty() && app_.services.statusBar)
        app_.services.statusBar->setTips(defaultHint_);
}

// The disabled group is left as it was, so a disabled label still shows in its disabled colour.
void SetLabelColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, ColorFromBgr(colour));
    control->setPalette(palette);
}

// The field's background shows its state: white when enabled, dark grey when not. Any other
// background set earlier is overwritten.
void SetBoxEnabled(QWidget* box, bool enabled) {
    box->setEnabled(enabled);
    QPalette palette = box->palette();
    const QColor colour = ColorFromBgr(enabled ? LookColor::White : LookColor::DarkGrey);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    box->setPalette(palette);
}

// The label starts without text, which the caller sets afterwards; it belongs to the parent.
QLabel* TwipsLabel(QWidget* parent, const char* name, int left, int top, int width, int height, quint32 colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    PlaceTwips(label, left, top, width, height);
    SetLabelColour(label, colour);
    return label;
}

QLabel* TwipsLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const LabelLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(look.text);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    // A width of 0 or less means the label fits itself to its text and height is ignored. The text
    // and wrapping must be set before this, since adjustSize measures them.
    if (width > 0) {
        PlaceTwips(label, left, top, width, height);
    } else {
        label->move(TwipsToPixels(left), TwipsToPixels(top));
        label->adjustSize();
    }
    SetLabelColour(label, look.colour);
    return label;
}
