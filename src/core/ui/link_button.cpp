/*
 * Draws a button as a single line of text in its palette's ButtonText colour, with a focus frame
 * while it has the focus. Mouse and focus arrivals are both reported as hovered, so one handler
 * serves mouse and keyboard users.
 */
#include "core/ui/link_button.h"

#include "platform/ui/screen_units.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

LinkButton::LinkButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkButton::setColour(quint32 bgr) {
    QPalette palette = this->palette();
    // The Disabled group keeps its colour, and paintEvent picks that one for a disabled button.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, ColorFromBgr(bgr));
    setPalette(palette);
    update();
}

void LinkButton::setUnderlined(bool underlined) {
    QFont font = this->font();
    font.setUnderline(underlined);
    setFont(font);
    updateGeometry();
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // The extra 4 and 2 pixels are the borders of 2 and 1 on each side that paintEvent leaves
    // around the text.
    return QSize(metrics.horizontalAdvance(text()) + 4, metrics.height() + 2);
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void LinkButton::enterEvent(QEnterEvent* event) {
    // The base class handles the event first, then the signal goes out.
    QAbstractButton::enterEvent(event);
    emit hovered();
}

void LinkButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    emit left();
}

void LinkButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    emit hovered();
}
