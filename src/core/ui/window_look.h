#pragma once

#include "platform/ui/screen_units.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
struct AppState;

// Standard colours of the windows.
namespace LookColor {
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 DarkGrey = 0x808080;
constexpr quint32 Background = 0xC0C0C0;  // the windows' grey
constexpr quint32 DarkBlue = 0x800000;
constexpr quint32 DarkRed = 0x000080;
}

// The colours of one of our windows, whatever the desktop's theme: the background and the
// buttons in `background`, texts in `text`, text boxes black on white; disabled texts dark grey.
// Children take them over, so a caption set on the window's grey never follows a dark theme
// into light on light.
void SetWindowColours(QWidget* window, quint32 background = LookColor::Background, quint32 text = LookColor::Black);

// The colour of a label's (or any control's) text while enabled; disabled, it greys as the
// window's colours say.
void SetLabelColour(QWidget* control, quint32 colour);
// A text box white and enabled, or dark grey and disabled.
void SetBoxEnabled(QWidget* box, bool enabled);
// A plain-text label named `name`, placed at a rectangle in twips, its text in `colour`.
QLabel* TwipsLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                   quint32 colour = LookColor::Black);
// How a label made by TwipsLabel shows its text.
struct LabelLook {
    QString text = QString();
    quint32 colour = LookColor::Black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
};
// The same, shown as `look` says; a width of 0 makes the label as large as its text (a label in a
// layout, which then places it, takes four 0s). Every window makes its plain labels through these two.
QLabel* TwipsLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const LabelLook& look);

// A picture of the resources (SVG or bitmap) drawn at the given size in pixels; a null pixmap
// when it cannot be read.
QPixmap LoadPicture(const QString& path, const QSize& size);

// The screen's mouse pointer as one state, not a stack: the hourglass over every window, or the
// default pointer (every override taken off).
void SetHourglass();
void SetDefaultPointer();

// Where a window of the given size goes on a screen of the given size: the middle, which is a
// negative place when the window is the larger one.
QPoint CentredPosition(const QSize& screen, const QSize& window);
// Moves a top-level window to the middle of its screen; its size is not changed.
void CentreForm(QWidget* window);
// Moves a window to the middle of another one (its frame), kept on that window's screen.
void CentreOnWindow(QWidget* window, const QWidget* over);

// The drawing a window keeps on its own surface, painted under its children at every repaint.
// Persistent shapes (the etched frame of a button row) stay; transient ones (the hover border
// of a picture button) live until they are replaced or until the window is exposed again.
class WindowDrawing : public QObject {
    Q_OBJECT
public:
    // The drawing of a widget, made on first use; it lives as long as the widget.
    static WindowDrawing* of(QWidget* surface);

    // A one-pixel line from `from` to `to` in twips, the end point excluded as the old line
    // drawing did (a horizontal or vertical line).
    struct Line {
        QPoint from;
        QPoint to;
        quint32 colour;
        bool transient;
        const QObject* owner;  // the control a transient border belongs to
    };
    // An outlined rectangle in twips, both corners included.
    struct Box {
        QRect twips;
        quint32 colour;
        const QObject* owner;
    };

    // Replaces the kept rectangles of `owner` (the frame of one button row) by these.
    void setBoxes(const QObject* owner, const QList<Box>& boxes);
    // Replaces the transient border of `owner` by these lines.
    void setTransientLines(const QObject* owner, const QList<Line>& lines);
    // Removes every transient border (a window exposed again shows none).
    void clearTransient();

    const QList<Box>& boxes() const { return boxes_; }
    QList<Line> transientLines() const;

    // Paints the kept drawing with a painter open on the surface.
    void paint(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowDrawing(QWidget* surface);
    void watchTopLevel();

    QWidget* surface_;
    QList<Box> boxes_;
    QList<Line> transient_;
    QPointer<QObject> watchedWindow_;
};

// The etched frame around a row of picture buttons, kept by the window: a dark grey rectangle
// and, 15 twips right and below, a white one. `firstButton`, `lastButton` and `lastCaption`
// are children of `window` (Img(0), Img(n), Lb(n)).
void DrawButtonBarFrame(QWidget* window, const QWidget* firstButton, const QWidget* lastButton,
                        const QWidget* lastCaption);

// The border around a control, `gap` twips away from it, in four colours (top, bottom, left,
// right). It is not kept: it disappears when the window is repainted after an exposure.
void DrawControlBorder(QWidget* window, const QWidget* control, int gap, quint32 top, quint32 bottom,
                       quint32 left, quint32 right);
// The borders of the picture-button looks, at a gap of 60 twips.
void DrawRaisedBorder(QWidget* window, const QWidget* control);
void DrawSunkenBorder(QWidget* window, const QWidget* control);
void EraseControlBorder(QWidget* window, const QWidget* control);

// The state of an information pane: the label and value columns and the next line (twips).
struct InfoPane {
    int InfoLabelX = 80;
    int InfoValueX = 1800;
    int InfoLineY = 40;
    int InfoLineStep = 210;
};

// Prints one label-and-value line of an information pane (inside the pane's paintEvent): the
// label at (InfoLabelX, InfoLineY), the value, when not empty, at (InfoValueX, InfoLineY), each
// in its colour with the painter's font; then InfoLineY advances by InfoLineStep.
void PrintInfoLine(QPainter& painter, InfoPane& pane, const QString& label, quint32 labelColour,
                   const QString& value, quint32 valueColour);

// One picture button of a row (`Img_i`): shows its picture, sits 15 twips right and down while
// the mouse is down on it.
// A real button: its text (the caption of its label) is what a screen reader names; it takes the
// focus with Tab, never by a click, shows a focus frame, and runs with Space, Enter or a click.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString& picture, QWidget* parent = nullptr);
    void setPicture(const QString& picture);
    QString picture() const { return picture_; }
    bool isPressed() const { return isDown(); }
    QSize sizeHint() const override;

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void sink(bool down);

    QString picture_;
    bool sunk_ = false;
    QPoint home_;
};

// The geometry of a row of picture buttons, in twips of the window that holds the row.
struct ButtonRowLayout {
    int left = 0;            // Img(0).Left
    int top = 0;             // Img(0).Top
    int pitch = 800;         // from one button's left (top, for a column) to the next one's
    int imageWidth = 480;
    int imageHeight = 480;
    int captionLeft = -180;  // Lb(i).Left - Img(i).Left
    int captionTop = 540;    // Lb(i).Top - Img(i).Top
    int captionWidth = 840;
    int captionHeight = 195;
    bool framed = true;      // the etched frame of DrawButtonBarFrame
    bool column = false;     // the buttons stand one under the other
    const char* imageName = "Img";  // the buttons are named imageName_0, imageName_1, ...
    const char* captionName = "Lb";  // and their captions captionName_0, ...
};

// A window's row of commands: picture buttons (`Img_0`...) with a caption label under each
// (`Lb_0`...), the etched frame around them, the raised border under the mouse, the pressed
// look (caption bold, sunken border, picture moved 15 twips right and down), and a hint per
// button written into the main window's hint box; leaving the buttons takes the border off and
// writes the default hint. The row widget is placed in its window so that the buttons stand
// at the twips of its layout; it sizes its captions to their texts itself (FitsOwnTexts), asks
// for the room they need through its size hint, and stays where its window's fitting moves it.
class PictureButtonRow : public QWidget {
    Q_OBJECT
public:
    PictureButtonRow(AppState& app, QWidget* window, const ButtonRowLayout& layout = ButtonRowLayout());

    // Adds the next button: a picture (resource path such as ":/pictures/print.svg"), its
    // caption and hint. Returns its index.
    int addButton(const QString& picture, const QString& caption, const QString& hint);
    int count() const { return buttons_.size(); }

    void setCaption(int index, const QString& caption);
    void setHint(int index, const QString& hint);
    void setPicture(int index, const QString& picture);
    void setButtonEnabled(int index, bool enabled);
    // The hint written when the mouse is over the row but no button (the window's own hint).
    // An empty default hint leaves the hint box alone.
    void setDefaultHint(const QString& hint);

    PictureButton* button(int index) const { return buttons_.value(index); }
    QLabel* caption(int index) const { return captions_.value(index); }
    QString hint(int index) const { return hints_.value(index); }
    // The button under the raised border, or -1.
    int hoverIndex() const { return hoverIndex_; }
    // Takes the hover border off (as when the mouse moves onto the window's background).
    void resetLook();
    // Marks one button as a chosen one: its caption bold (every other caption not, when exclusive)
    // and its raised border; -1 marks none.
    void markChosen(int index, bool exclusive = true);

    // The geometry the row stands at: its design's, widened where a caption needs more room in its
    // font (the captions stay centred under their buttons, which move apart as far as needed).
    const ButtonRowLayout& rowLayout() const { return layout_; }
    // The room the row needs for its buttons and captions.
    QSize sizeHint() const override;

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void hoverButton(int index);
    QRect buttonTwips(int index) const;  // in the row's own coordinates
    QRect captionTwips(int index) const;

    AppState& app_;
    ButtonRowLayout design_;
    ButtonRowLayout layout_;
    QPoint originTwips_;  // the twips of the window where the row's top-left stands under its layout
    QSize fittedSize_;
    bool placed_ = false;
    QList<PictureButton*> buttons_;
    QList<QLabel*> captions_;
    QStringList hints_;
    QString defaultHint_;
    int hoverIndex_ = -1;
};
