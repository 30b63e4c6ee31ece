#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

// The bar charts of the statistics as data, in twips of the chart: the filled boxes, the lines and
// the labels a painter draws (statistics/ui/bar_chart_painter), so that their places and colours
// are computed and tested apart from any drawing.

// The three bar styles of the chart settings.
namespace BarStyle {
enum : int { Regular = 1, Emboss = 2, TShape = 3 };
}

struct ChartBox {
    QRect twips;  // filled, both corners included
    quint32 colour = 0;
    friend bool operator==(const ChartBox&, const ChartBox&) = default;
};
struct ChartLine {
    QPoint from;
    QPoint to;
    quint32 colour = 0;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};
struct ChartLabel {
    QPoint at;  // the top-left corner of the text
    QString text;
    quint32 colour = 0;
    friend bool operator==(const ChartLabel&, const ChartLabel&) = default;
};

struct BarDrawing {
    quint32 background = 0xFFFFFF;
    QList<ChartBox> boxes;
    QList<ChartLine> lines;
    QList<ChartLabel> labels;
};

// The colour of a chart's texts: white on a black background, else black.
quint32 ChartLabelColour(quint32 background);

// A standing bar from x to x + width, from its top down to bottom, in the style:
// Regular a filled box; Emboss a black top, a black left side and a white right side (no fill,
// no bottom, the colour plays no part); T-Shape a top line and a stem down the middle in the colour.
void AddVerticalBar(BarDrawing& drawing, int style, int x, int width, int top, int bottom, quint32 colour);
// A lying bar from left to its end, from top down height twips, in the style: Regular a filled
// box; Emboss a black top, a black end and a white bottom; T-Shape a line along the middle
// (top + height / 2, halves to even) and a line across the end, in the colour.
void AddHorizontalBar(BarDrawing& drawing, int style, int left, int end, int top, int height, quint32 colour);

// The width of a text in twips in the chart's font (the painter's font metrics; a fixed width in
// the tests).
using TextWidth = std::function<int(const QString& text)>;
