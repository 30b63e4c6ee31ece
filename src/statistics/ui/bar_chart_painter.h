#pragma once

#include "statistics/bar_chart.h"

#include <QWidget>

class QPainter;

// Draws a chart's boxes, lines and labels (twips of the chart) with a painter open on a surface of
// the chart's size; the background is the caller's.
void PaintBarDrawing(QPainter& painter, const BarDrawing& drawing);

// The chart of a statistics window: its background colour and the drawing computed for it. What
// it shows is also its accessible description (set by the window, which knows the values).
class BarChartView : public QWidget {
    Q_OBJECT
public:
    explicit BarChartView(QWidget* parent = nullptr);
    void setDrawing(const BarDrawing& drawing);
    const BarDrawing& drawing() const { return drawing_; }
    // The width of a text in twips in the chart's font.
    int textWidth(const QString& text) const;
    // Texts in the chart's font as the chart data judges them (widths and the line height in
    // twips): the font PaintBarDrawing draws the labels with.
    TextMeasure textMeasure() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarDrawing drawing_;
};
