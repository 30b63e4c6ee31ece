/*
 * Paints a computed BarDrawing in the order boxes, lines, labels, so that later kinds lie over
 * earlier ones. Coordinates stay in twips until the moment of painting. BarChartView keeps a copy
 * of the drawing and fills the background itself; its text measures go the other way, from pixels
 * to twips, for laying out a drawing in the same font.
 */
#include "statistics/ui/bar_chart_painter.h"

#include "platform/ui/screen_units.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
QPoint Pixels(const QPoint& twips) { return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())}; }
}  // namespace

void PaintBarDrawing(QPainter& painter, const BarDrawing& drawing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartBox& box : drawing.boxes) {
        const QPoint from = Pixels(box.twips.topLeft());
        // QRect counts both corners as inside, so a box whose corners fall on the same pixel still
        // paints that pixel.
        const QPoint to = Pixels(box.twips.bottomRight());
        painter.fillRect(QRect(from, to), ColorFromBgr(box.colour));
    }
    for (const ChartLine& line : drawing.lines) {
        // A pen of width 0 is cosmetic: one pixel wide at any painter scale.
        painter.setPen(QPen(ColorFromBgr(line.colour), 0));
        painter.drawLine(Pixels(line.from), Pixels(line.to));
    }
    const QFontMetrics metrics(painter.font());
    for (const ChartLabel& label : drawing.labels) {
        painter.setPen(ColorFromBgr(label.colour));
        // drawText takes the baseline, while label.at is the top of the text, hence the added
        // ascent.
        painter.drawText(Pixels(label.at) + QPoint(0, metrics.ascent()), label.text);
    }
    painter.restore();
}

BarChartView::BarChartView(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPointSizeF(6.75);
    setFont(small);
    // Qt no longer clears the widget before painting, so paintEvent() has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarChartView::setDrawing(const BarDrawing& drawing) {
    drawing_ = drawing;
    update();
}

int BarChartView::textWidth(const QString& text) const {
    return PixelsToTwips(QFontMetrics(font()).horizontalAdvance(text));
}

TextMeasure BarChartView::textMeasure() const {
    return {[this](const QString& text) { return textWidth(text); }, PixelsToTwips(QFontMetrics(font()).height())};
}

void BarChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(drawing_.background));
    PaintBarDrawing(painter, drawing_);
}
