// The three bar styles as boxes and lines, standing and lying.
#include "statistics/bar_chart.h"

#include <gtest/gtest.h>

TEST(BarChart, StandingBarsInTheThreeStyles) {
    BarDrawing regular;
    AddVerticalBar(regular, BarStyle::Regular, 30, 120, 875, 3615, 0x40);
    EXPECT_EQ(regular.boxes, (QList<ChartBox>{{QRect(QPoint(30, 875), QPoint(150, 3615)), 0x40}}));
    EXPECT_TRUE(regular.lines.isEmpty());

    BarDrawing emboss;
    AddVerticalBar(emboss, BarStyle::Emboss, 30, 120, 875, 3615, 0x40);
    EXPECT_TRUE(emboss.boxes.isEmpty());
    EXPECT_EQ(emboss.lines, (QList<ChartLine>{{{30, 875}, {150, 875}, 0x000000},
                                              {{30, 875}, {30, 3615}, 0x000000},
                                              {{150, 875}, {150, 3615}, 0xFFFFFF}}));

    BarDrawing tee;
    AddVerticalBar(tee, BarStyle::TShape, 30, 120, 875, 3615, 0x40);
    EXPECT_EQ(tee.lines, (QList<ChartLine>{{{30, 875}, {150, 875}, 0x40}, {{90, 875}, {90, 3615}, 0x40}}));
}

TEST(BarChart, LyingBarsInTheThreeStyles) {
    BarDrawing regular;
    AddHorizontalBar(regular, BarStyle::Regular, 0, 881, 100, 195, 0x808000);
    EXPECT_EQ(regular.boxes, (QList<ChartBox>{{QRect(QPoint(0, 100), QPoint(881, 295)), 0x808000}}));

    BarDrawing emboss;
    AddHorizontalBar(emboss, BarStyle::Emboss, 0, 881, 100, 195, 0x808000);
    EXPECT_EQ(emboss.lines, (QList<ChartLine>{{{0, 100}, {881, 100}, 0x000000},
                                              {{881, 100}, {881, 295}, 0x000000},
                                              {{0, 295}, {881, 295}, 0xFFFFFF}}));

    BarDrawing tee;
    AddHorizontalBar(tee, BarStyle::TShape, 0, 881, 100, 195, 0x808000);
    EXPECT_EQ(tee.lines, (QList<ChartLine>{{{0, 198}, {881, 198}, 0x808000}, {{881, 100}, {881, 295}, 0x808000}}));
}

TEST(BarChart, LabelsAreWhiteOnlyOnBlack) {
    EXPECT_EQ(ChartLabelColour(0x000000), 0xFFFFFFu);
    EXPECT_EQ(ChartLabelColour(0xFFFFFF), 0x000000u);
    EXPECT_EQ(ChartLabelColour(0x000001), 0x000000u);
}
