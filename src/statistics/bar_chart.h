#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// The bar charts of the statistics as data, in twips of the chart: the filled boxes, the lines and
// the labels a painter draws (statistics/ui/bar_chart_painter: BarChartView, PaintBarDrawing), so
// that their places and colours are computed and tested apart from any drawing. Every chart of the
// analyses is made here, in the three bar styles standing and lying; its labels are placed by
// LabelPlacer with the view's textMeasure.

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

// The width of a text in twips in the chart's font.
using TextWidth = std::function<int(const QString& text)>;

// Texts in the chart's font, in twips: the width of a text and the height of a line. The painter
// gives its font metrics (BarChartView::textMeasure); tests give a fixed rule.
struct TextMeasure {
    TextWidth width;
    int height = 0;
};

// The least room left between two labels side by side (one pixel on screen), so that the digits of
// two numbers never run together.
constexpr int LabelGap = 15;

// Puts a chart's labels into its drawing one after the other, leaving out any label whose text
// (its width by the line height, at its place) would overlap one already put, gap included: on a
// crowded axis every other label shows, never two on top of each other.
class LabelPlacer {
public:
    LabelPlacer(BarDrawing& drawing, TextMeasure measure);
    // Adds the label unless it overlaps; true when it was added.
    bool add(const ChartLabel& label);

private:
    BarDrawing& drawing_;
    TextMeasure measure_;
    QList<QRect> taken_;
};

// The labels of an axis as shown: a label equal to the one shown before it is left blank, so that
// a scale cut to whole numbers never shows "0 0 0 1 1" (the scale itself stays as computed).
QStringList DistinctAxisLabels(const QStringList& labels);
