/*
 * A button that paints itself as a filled box of its colour, with a grey border that turns black,
 * with a dotted white line inside it, while it has the focus.
 */
#include "statistics/ui/colour_box.h"

#include "platform/ui/screen_units.h"

#include <QPainter>

ColourBox::ColourBox(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourBox::setColour(quint32 bgr) {
    colour_ = bgr;
    // The colour as the old value reads: &H00BBGGRR in decimal.
    setAccessibleDescription(QString::number(bgr));
    update();
}

QSize ColourBox::sizeHint() const { return {TwipsToPixels(735), TwipsToPixels(240)}; }

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(colour_));
    painter.setPen(hasFocus() ? Qt::black : QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep it inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
