#include "core/print_frame.h"
#include "platform/print_surface.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// A page that records what is printed on it. A text is 20 twips high per point of type.
class RecordingSurface : public PrintSurface {
public:
    int pageWidth() const override { return 11520; }
    int pageHeight() const override { return 15840; }
    int currentX() const override { return x; }
    int currentY() const override { return y; }
    void setCurrentX(int value) override { x = value; }
    void setCurrentY(int value) override { y = value; }
    QString fontName() const override { return font; }
    double fontSize() const override { return size; }
    bool fontBold() const override { return bold; }
    void setFontName(const QString& name) override { font = name; }
    void setFontSize(double points) override { size = points; }
    void setFontBold(bool value) override { bold = value; }
    void setForeColor(quint32) override {}
    int textHeight(const QString&) const override { return int(size * 20); }
    int textWidth(const QString& text) const override { return int(text.size() * size * 10); }
    void printText(const QString& text, bool endLine) override {
        log << QStringLiteral("text %1 at %2,%3 %4 %5pt%6")
                   .arg(text)
                   .arg(x)
                   .arg(y)
                   .arg(font)
                   .arg(size)
                   .arg(bold ? " bold" : "");
        if (endLine) {
            x = 0;
            y += textHeight(text);
        } else {
            x += textWidth(text);
        }
    }
    void drawLine(int x1, int y1, int x2, int y2, quint32 colour) override {
        log << QStringLiteral("line %1,%2-%3,%4 &H%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(colour, 0, 16);
        x = x2;
        y = y2;
    }
    void newPage() override {
        log << "new page";
        x = y = 0;
    }
    void endDocument() override { log << "end"; }
    void abortDocument() override { log << "abort"; }

    QStringList log;
    int x = 0, y = 0;
    QString font = "Arial";
    double size = 12;
    bool bold = true;
};
}

TEST(PrintFrame, FirstPageHeaderLeavesBodyPositionAndType) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    // Heading 18 points = 360 twips high, centred in the top inch.
    EXPECT_EQ(page.log, QStringList({"line 720,1300-10800,1300 &H80",
                                     "text Quarvelline at 720,540 Times New Roman 18pt"}));
    EXPECT_EQ(page.x, 720);
    EXPECT_EQ(page.y, 1440);
    EXPECT_EQ(page.size, 10);
    EXPECT_EQ(page.font, "Times New Roman");
    EXPECT_FALSE(page.bold);
}

TEST(PrintFrame, NewPageFlagEndsThePageFirst) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, true);
    ASSERT_FALSE(page.log.isEmpty());
    EXPECT_EQ(page.log.first(), "new page");
    EXPECT_EQ(page.log.size(), 3);
}

TEST(PrintFrame, LineAtTheBottomLimitStaysAndTheNextBreaks) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    const int limit = page.pageHeight() - 1440;

    struct Case {
        int y, askedX;
        bool breaks;
        int x, yAfter;
    };
    const Case cases[] = {
        {1440, 2720, false, 2720, 1440},
        {limit, 2720, false, 2720, limit},
        {limit + 1, 2720, true, 720, 1440},
        {limit + 200, 720, true, 720, 1440},
    };
    for (const Case& c : cases) {
        page.log.clear();
        page.y = c.y;
        t.app.chain.PageBroken = !c.breaks;
        NextPrintLine(t.app, page, c.askedX);
        EXPECT_EQ(t.app.chain.PageBroken, c.breaks) << c.y;
        EXPECT_EQ(page.x, c.x) << c.y;
        EXPECT_EQ(page.y, c.yAfter) << c.y;
        EXPECT_EQ(!page.log.isEmpty() && page.log.first() == "new page", c.breaks) << c.y;
    }
}

TEST(PrintFrame, HeadingIsTheProductNameInEveryLanguage) {
    TestApp t;
    t.app.settings.LanguageIndex = 1;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    EXPECT_TRUE(page.log.last().startsWith("text Quarvelline at"));
}
