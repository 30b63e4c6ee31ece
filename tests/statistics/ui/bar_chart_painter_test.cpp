// The bar chart painted in each style, checked at a few pixels.
#include "statistics/ui/bar_chart_painter.h"

#include "platform/ui/screen_units.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Rendered(int style) {
    BarDrawing drawing;
    drawing.background = 0xC0C0C0;
    AddVerticalBar(drawing, style, 300, 1200, 600, 3000, 0x0000FF);  // red (&HBBGGRR)
    QImage image(TwipsToPixels(3000), TwipsToPixels(3000), QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&image);
    PaintBarDrawing(painter, drawing);
    return image;
}

QRgb At(const QImage& image, int xTwips, int yTwips) {
    return image.pixel(TwipsToPixels(xTwips), TwipsToPixels(yTwips)) & 0xFFFFFF;
}

constexpr QRgb kRed = 0xFF0000, kGrey = 0xC0C0C0, kBlack = 0x000000, kWhite = 0xFFFFFF;

}  // namespace

TEST(BarChartPainter, EachStyleAtAFewPixels) {
    const QImage regular = Rendered(1);
    EXPECT_EQ(At(regular, 900, 1800), kRed);   // inside the box
    EXPECT_EQ(At(regular, 200, 1800), kGrey);  // left of it
    EXPECT_EQ(At(regular, 900, 400), kGrey);   // above it

    const QImage emboss = Rendered(2);
    EXPECT_EQ(At(emboss, 900, 600), kBlack);   // the top
    EXPECT_EQ(At(emboss, 300, 1800), kBlack);  // the left side
    EXPECT_EQ(At(emboss, 1500, 1800), kWhite); // the right side
    EXPECT_EQ(At(emboss, 900, 1800), kGrey);   // no fill

    const QImage tee = Rendered(3);
    EXPECT_EQ(At(tee, 500, 600), kRed);   // the top line
    EXPECT_EQ(At(tee, 900, 1800), kRed);  // the stem
    EXPECT_EQ(At(tee, 500, 1800), kGrey); // beside the stem
}
