#include "core/ui/info_pane.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

// A text from a file as a pane may show it: plain text, every control character a blank.
QString shown(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return result;
}

}  // namespace

InfoPaneView::InfoPaneView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(LookColor::White));
    setPalette(palette);
    setMouseTracking(true);
    // Lines of 210 twips hold a small type, as the old panes did.
    QFont small = font();
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    setFont(small);
}

void InfoPaneView::setColumns(int labelX, int valueX, int firstLineY, int lineStep) {
    columns_.InfoLabelX = labelX;
    columns_.InfoValueX = valueX;
    columns_.InfoLineY = firstLineY;
    columns_.InfoLineStep = lineStep;
    update();
}

void InfoPaneView::setLines(const QList<Line>& lines) {
    lines_ = lines;
    setAccessibleDescription(text());
    update();
}

QString InfoPaneView::text() const {
    QStringList text;
    for (const Line& line : lines_) {
        const QString value = shown(line.value);
        text << (value.isEmpty() ? line.label : line.label + QLatin1Char(' ') + value);
    }
    return text.join(QLatin1Char('\n'));
}

void InfoPaneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ColorFromBgr(LookColor::DarkGrey));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    InfoPane pane = columns_;
    for (const Line& line : lines_) {
        pane.InfoLineY += line.extraTop;
        QFont font = painter.font();
        font.setBold(line.boldLabel);
        painter.setFont(font);
        InfoPane place = pane;
        if (line.labelX >= 0)
            place.InfoLabelX = line.labelX;
        if (line.valueX >= 0)
            place.InfoValueX = line.valueX;
        PrintInfoLine(painter, place, line.label, line.labelColour, shown(line.value), line.valueColour);
        pane.InfoLineY = place.InfoLineY;
    }
}
