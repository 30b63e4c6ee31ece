// The three bar styles as boxes and lines, standing and lying; labels that never overlap and axes
// that never repeat a label.
#include "statistics/bar_chart.h"

#include "statistics/single_frequency.h"
#include "statistics/skipping_habit.h"

#include <gtest/gtest.h>

TEST(BarChart, StandingBarsInTheThreeStyles) {
    BarDrawing regular;
    // The arguments after the style are left 30, width 120, top 875 and bottom 3615, so the right
    // edge is 30 + 120 = 150. QRect built from two points keeps both corners, so right() and
    // bottom() give back exactly 150 and 3615.
    AddVerticalBar(regular, BarStyle::Regular, 30, 120, 875, 3615, 0x40);
    EXPECT_EQ(regular.boxes, (QList<ChartBox>{{QRect(QPoint(30, 875), QPoint(150, 3615)), 0x40}}));
    EXPECT_TRUE(regular.lines.isEmpty());

    BarDrawing emboss;
    AddVerticalBar(emboss, BarStyle::Emboss, 30, 120, 875, 3615, 0x40);
    EXPECT_TRUE(emboss.boxes.isEmpty());
    // Black along the top and left, white along the right. The foot stays open, and the colour
    // passed in, 0x40, does not appear.
    EXPECT_EQ(emboss.lines, (QList<ChartLine>{{{30, 875}, {150, 875}, 0x000000},
                                              {{30, 875}, {30, 3615}, 0x000000},
                                              {{150, 875}, {150, 3615}, 0xFFFFFF}}));

    BarDrawing tee;
    AddVerticalBar(tee, BarStyle::TShape, 30, 120, 875, 3615, 0x40);
    // The stem stands in the middle of the bar, at 30 + 120 / 2 = 90, and runs from the crossbar
    // down to the foot.
    EXPECT_EQ(tee.lines, (QList<ChartLine>{{{30, 875}, {150, 875}, 0x40}, {{90, 875}, {90, 3615}, 0x40}}));
}

TEST(BarChart, LyingBarsInTheThreeStyles) {
    BarDrawing regular;
    // Lying bars take left 0, right 881, top 100 and height 195, so the bottom edge is 100 + 195 =
    // 295.
    AddHorizontalBar(regular, BarStyle::Regular, 0, 881, 100, 195, 0x808000);
    EXPECT_EQ(regular.boxes, (QList<ChartBox>{{QRect(QPoint(0, 100), QPoint(881, 295)), 0x808000}}));

    BarDrawing emboss;
    AddHorizontalBar(emboss, BarStyle::Emboss, 0, 881, 100, 195, 0x808000);
    // The end at the value is closed with a black line, while the side at x = 0 has none.
    EXPECT_EQ(emboss.lines, (QList<ChartLine>{{{0, 100}, {881, 100}, 0x000000},
                                              {{881, 100}, {881, 295}, 0x000000},
                                              {{0, 295}, {881, 295}, 0xFFFFFF}}));

    BarDrawing tee;
    AddHorizontalBar(tee, BarStyle::TShape, 0, 881, 100, 195, 0x808000);
    // The middle of the height is 100 + 97.5 = 197.5, expected as 198. The crossbar stands at the
    // value end, x = 881.
    EXPECT_EQ(tee.lines, (QList<ChartLine>{{{0, 198}, {881, 198}, 0x808000}, {{881, 100}, {881, 295}, 0x808000}}));
}

TEST(BarChart, LabelsAreWhiteOnlyOnBlack) {
    EXPECT_EQ(ChartLabelColour(0x000000), 0xFFFFFFu);
    EXPECT_EQ(ChartLabelColour(0xFFFFFF), 0x000000u);
    // One step away from pure black already gets a black label, so the rule is an exact comparison
    // and not a brightness threshold.
    EXPECT_EQ(ChartLabelColour(0x000001), 0x000000u);
}

namespace {

// A width that depends only on the character count keeps the results independent of the fonts
// installed.
int Width(const QString& text, int perCharacter) { return perCharacter * int(text.size()); }

// The labels of the drawing whose texts (width by the line height of the measure) overlap.
QStringList Overlapping(const BarDrawing& drawing, const TextMeasure& font) {
    QStringList pairs;
    for (int i = 0; i < drawing.labels.size(); ++i)
        for (int j = i + 1; j < drawing.labels.size(); ++j) {
            const ChartLabel& a = drawing.labels.at(i);
            const ChartLabel& b = drawing.labels.at(j);
            // Each label is taken as a box with its top left corner at the drawing position. Boxes
            // that only touch do not intersect: one 90 wide at x = 0 ends at 89, and the next may
            // start at 90.
            if (QRect(a.at, QSize(font.width(a.text), font.height)).intersects(QRect(b.at, QSize(font.width(b.text), font.height))))
                pairs << a.text + "/" + b.text;
        }
    return pairs;
}

}  // namespace

// 49 numbers, 31 bars 165 twips apart: a number is drawn only where it overlaps none drawn before;
// numbers at different heights (bars of different counts) do not overlap and all show.
TEST(BarChart, CrowdedFrequencyLabelsNeverOverlap) {
    const ChartSettings settings{1, 0xFFFFFF, {64, 32768, 8421376}};
    struct Case {
        const char* what;
        bool alternate;  // counts 1 and 60 in turn, else every count 30
        int perCharacter;
        // The limits follow from the pitch of 165: two digits at 90 are 180 wide and hit the
        // neighbour, yet at least every second of the 31 labels fits. At 60 they are 120 wide and
        // all fit. With alternating heights, labels of equal height are 330 apart.
        int least, most;  // labels drawn on the first page
    };
    const Case cases[] = {
        {"equal bars, wide digits", false, 90, 16, 30},
        {"equal bars, narrow digits", false, 60, 31, 31},
        {"alternate heights, wide digits", true, 90, 31, 31},
    };
    for (const Case& c : cases) {
        std::array<qint32, 100> counts{};
        // The index is the number itself, so entry 0 and those above 49 stay zero.
        for (int n = 1; n <= 49; ++n)
            counts[std::size_t(n)] = c.alternate ? (n % 2 ? 1 : 60) : 30;
        const FrequencyResult r = RankFrequencies(counts, 49);
        const TextMeasure font{[&c](const QString& text) { return Width(text, c.perCharacter); }, 180};
        // Bars 19 to 49 are the last full page of 31.
        for (const int scroll : {1, 10, 19}) {
            const BarDrawing d = FrequencyChartDrawing(r, FrequencyOrder::Numbers, scroll, settings, font);
            EXPECT_EQ(Overlapping(d, font), QStringList()) << c.what << " from " << scroll;
            // The first bar has no label before it to collide with, so its number must show on
            // every page.
            EXPECT_EQ(d.labels.first().text, QString::number(scroll)) << c.what;
            if (scroll == 1) {
                EXPECT_GE(d.labels.size(), c.least) << c.what;
                EXPECT_LE(d.labels.size(), c.most) << c.what;
            }
        }
    }
}

// Skip lengths of three digits, 225 twips apart, wider than that in the font.
TEST(BarChart, CrowdedSkipLabelsNeverOverlap) {
    SkipResult r;
    r.CountTable = QList<qint32>(200, 4);
    r.LargestCount = 4;
    // A count of 4 divided by this scale gives 0.75, so the bars take three quarters of the
    // height.
    r.BarScale = 4 / 0.75;
    const TextMeasure font{[](const QString& text) { return Width(text, 90); }, 180};
    // The page starts at position 101, whose label is 100: entry 0 of the table stands for skip
    // length 0. Three digits at 90 are 270 wide against a pitch of 225, so neighbouring labels
    // collide.
    const BarDrawing d = SkipChartDrawing(r, 101, 200, ChartSettings{1, 0xFFFFFF, {255}}, font);
    EXPECT_EQ(Overlapping(d, font), QStringList());
    EXPECT_EQ(d.labels.first().text, "100");
    EXPECT_EQ(d.boxes.size(), 25);  // every bar stays
    EXPECT_LT(d.labels.size(), 25);
}

// A repeated label becomes an empty string and is not removed, so the list keeps its length and
// each remaining label stays at its own tick.
TEST(BarChart, AnAxisShowsEachLabelOnce) {
    const struct {
        QStringList labels, shown;
    } cases[] = {
        {{"0", "0", "0", "0", "1", "1", "2"}, {"0", "", "", "", "1", "", "2"}},
        {{"0", "0", "0"}, {"0", "", ""}},
        {{"0", "0.57", "1.14"}, {"0", "0.57", "1.14"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DistinctAxisLabels(c.labels), c.shown) << c.labels.join(' ').toStdString();
}
