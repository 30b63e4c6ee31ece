// The fitting of texts in windows placed at fixed rectangles: controls take the room their texts
// need, what stands beside or under them moves along, containers and the window grow, and a value
// named by its caption is heard.
#include "core/ui/text_fit.h"

#include "core/ui/info_pane.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kLong = QStringLiteral("A caption much longer than its room");

std::unique_ptr<QWidget> Window(int width = 300, int height = 120) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(width, height);
    return window;
}

template <typename Control>
Control* Place(QWidget* parent, const char* name, const QRect& at, const QString& text = QString()) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(at);
    if constexpr (std::is_base_of_v<QLabel, Control> || std::is_base_of_v<QAbstractButton, Control>)
        control->setText(text);
    return control;
}

int Right(const QWidget* w) { return w->x() + w->width(); }
int Bottom(const QWidget* w) { return w->y() + w->height(); }

}  // namespace

TEST(FitWindowTexts, AWideTextWidensItsControlAndMovesItsRowAlong) {
    auto window = Window();
    auto* label = Place<QLabel>(window.get(), "Label", {10, 10, 40, 16}, kLong);
    auto* box = Place<QLineEdit>(window.get(), "Box", {60, 8, 100, 20});
    auto* below = Place<QLineEdit>(window.get(), "Below", {60, 60, 100, 20});
    auto* button = Place<QPushButton>(window.get(), "Button", {220, 90, 40, 24}, kLong);
    const QPoint centre = window->geometry().center();
    FitWindowTexts(window.get());

    EXPECT_EQ(label->width(), label->sizeHint().width());
    // The box keeps the design's gap of 10 pixels up to 6.
    EXPECT_EQ(box->x(), Right(label) + 6);
    EXPECT_EQ(below->pos(), QPoint(60, 60));
    EXPECT_EQ(button->width(), TextRoom(button).width());
    EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(kLong));
    // The window holds what moved, with its design's margin up to 8 pixels, about its centre.
    EXPECT_EQ(window->width(), std::max(Right(box), Right(button)) + 8);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_LE(std::abs(window->geometry().center().x() - centre.x()), 1);
}

TEST(FitWindowTexts, NothingShrinksAndRoomEnoughMovesNothing) {
    auto window = Window();
    auto* label = Place<QLabel>(window.get(), "Label", {10, 10, 250, 16}, QStringLiteral("Short"));
    auto* box = Place<QLineEdit>(window.get(), "Box", {10, 40, 100, 20});
    FitWindowTexts(window.get());
    EXPECT_EQ(label->geometry(), QRect(10, 10, 250, 16));
    EXPECT_EQ(box->geometry(), QRect(10, 40, 100, 20));
    EXPECT_EQ(window->size(), QSize(300, 120));
}

TEST(FitWindowTexts, ARightAlignedOrCentredTextTakesTheFreeRoomOnItsLeftFirst) {
    struct Case {
        Qt::Alignment align;
        int leftward;  // of the 60 pixels of growth, those taken on the left
    };
    for (const Case& c : {Case{Qt::AlignRight, 60}, Case{Qt::AlignHCenter, 30}, Case{Qt::AlignLeft, 0}}) {
        auto window = Window(400);
        Place<QLineEdit>(window.get(), "Left", {10, 10, 100, 20});
        auto* label = Place<QLabel>(window.get(), "Value", {200, 12, 40, 16}, QStringLiteral("0").repeated(30));
        label->setAlignment(c.align | Qt::AlignVCenter);
        label->resize(label->sizeHint().width() - 60, 16);
        const int right = Right(label);
        FitWindowTexts(window.get());
        EXPECT_EQ(label->x(), 200 - c.leftward) << int(c.align);
        EXPECT_EQ(Right(label), right + 60 - c.leftward) << int(c.align);
    }
}

TEST(FitWindowTexts, WhatMovesTakesAlongItsColumnAndTheHeadingsOverIt) {
    auto window = Window(300, 200);
    Place<QLabel>(window.get(), "From", {10, 10, 80, 16}, QStringLiteral("From :"));
    auto* first = Place<QLabel>(window.get(), "First", {100, 10, 60, 16}, QStringLiteral("01/04/2003"));
    auto* total = Place<QLabel>(window.get(), "Total", {10, 30, 80, 16}, kLong);
    auto* count = Place<QLabel>(window.get(), "Count", {100, 30, 60, 16}, QStringLiteral("12"));
    auto* caption = Place<QLabel>(window.get(), "Caption", {10, 110, 80, 16}, kLong);
    auto* heading = Place<QLabel>(window.get(), "Heading", {140, 82, 40, 16}, QStringLiteral("Skips"));
    auto* list = Place<QListWidget>(window.get(), "List", {100, 100, 100, 60});
    auto* apart = Place<QLineEdit>(window.get(), "Apart", {100, 172, 100, 16});
    FitWindowTexts(window.get());
    // The design's gap of 10 pixels closes to 6; the column of values stays one.
    EXPECT_EQ(count->x(), total->x() + total->width() + 6);
    EXPECT_EQ(first->x(), count->x());
    // The heading stays over its list, 40 pixels in.
    EXPECT_EQ(list->x(), caption->x() + caption->width() + 6);
    EXPECT_EQ(heading->x() - list->x(), 40);
    EXPECT_EQ(apart->x(), 100);  // more than ten pixels under the list: another part of the window
}

TEST(FitWindowTexts, AWrappedTextGrowsDownAndMovesWhatStandsUnder) {
    auto window = Window(300, 100);
    auto* note = Place<QLabel>(window.get(), "Note", {10, 10, 120, 16}, kLong + QLatin1Char(' ') + kLong);
    note->setWordWrap(true);
    auto* check = Place<QCheckBox>(window.get(), "Check", {10, 30, 120, 18}, QStringLiteral("Check"));
    auto* aside = Place<QLineEdit>(window.get(), "Aside", {200, 30, 80, 20});
    FitWindowTexts(window.get());
    EXPECT_EQ(note->height(), note->heightForWidth(120));
    EXPECT_EQ(note->width(), 120);
    EXPECT_EQ(check->y(), Bottom(note) + 4);  // the design's gap of 4 pixels
    EXPECT_EQ(aside->y(), 30);
    EXPECT_GE(window->height(), Bottom(check));
}

TEST(FitWindowTexts, ATextRunningUnderTheNextControlPushesItClear) {
    auto window = Window();
    // The label's room runs under the box: the design's short text stopped before it.
    auto* label = Place<QLabel>(window.get(), "Label", {10, 10, 200, 16}, kLong);
    label->resize(label->sizeHint().width(), 16);
    auto* box = Place<QLineEdit>(window.get(), "Box", {60, 8, 60, 20});
    FitWindowTexts(window.get());
    EXPECT_EQ(box->x(), 10 + label->sizeHint().width() + 4);
}

TEST(FitWindowTexts, AGroupGrowsAndMovesTheGroupBesideItAndAHiddenPaneMovesWithWhatItCovers) {
    auto window = Window(300, 120);
    auto* group = Place<QGroupBox>(window.get(), "Group", {10, 10, 100, 80});
    auto* label = Place<QLabel>(group, "Label", {10, 20, 80, 16}, kLong);
    auto* list = Place<QListWidget>(window.get(), "List", {120, 10, 100, 80});
    auto* cover = Place<QLabel>(window.get(), "Cover", {120, 10, 100, 80});
    cover->hide();
    FitWindowTexts(window.get());
    EXPECT_GE(group->width(), Right(label) + 1);
    EXPECT_GT(list->x(), 120);
    EXPECT_GE(list->x(), Right(group));
    EXPECT_EQ(cover->geometry(), list->geometry());
}

TEST(FitWindowTexts, AValueNamedByItsCaptionIsHeardAndRefitsWhenItChanges) {
    auto window = Window();
    auto* caption = Place<QLabel>(window.get(), "Caption", {10, 10, 80, 16}, QStringLiteral("Administrator :"));
    auto* value = Place<QLabel>(window.get(), "Value", {100, 10, 40, 16}, QStringLiteral("Anne"));
    auto* after = Place<QLineEdit>(window.get(), "After", {150, 8, 60, 20});
    value->setAccessibleName(caption->text());
    FitWindowTexts(window.get());
    EXPECT_EQ(value->accessibleDescription(), "Anne");

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    value->setText(kLong);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(value->accessibleDescription(), kLong);
    EXPECT_EQ(value->width(), value->sizeHint().width());
    EXPECT_GE(after->x(), Right(value));
    EXPECT_GE(window->width(), Right(after));
}

// An information pane puts its values clear of its longest label and grows to hold its longest
// value, as painted; a picture on it keeps its place from the pane's right edge, clear of the
// lines beside it.
TEST(FitWindowTexts, AnInformationPaneShowsItsValuesWholeAndClearOfItsLabels) {
    auto window = Window(300, 120);
    auto* pane = new InfoPaneView(window.get());
    pane->setGeometry(10, 10, 160, 60);
    pane->setColumns(80, 1200);
    const QString value = QStringLiteral("Wilhelmina Montgomery");
    pane->setLines({{QStringLiteral("Administrateur du groupe  :"), value}});
    auto* picture = new QLabel(pane);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    picture->setPixmap(red);
    picture->setGeometry(160 - 40, 2, 16, 16);
    FitWindowTexts(window.get());

    const QImage image = pane->grab().toImage();
    int labelRight = -1, valueLeft = image.width(), valueRight = -1;
    for (int y = 2; y < 17; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() > 600 || c == QColor(Qt::red))
                continue;  // the white ground, the picture
            if (c.blue() - c.red() > 30) {
                valueLeft = std::min(valueLeft, x);
                valueRight = std::max(valueRight, x);
            } else if (std::abs(c.blue() - c.red()) < 15) {
                labelRight = std::max(labelRight, x);
            }
        }
    EXPECT_LT(labelRight + 3, valueLeft);
    EXPECT_GE(valueRight - valueLeft + 4, pane->fontMetrics().horizontalAdvance(value));
    EXPECT_LT(valueRight, picture->x());
    EXPECT_EQ(pane->width() - picture->x(), 40);
    EXPECT_LE(pane->geometry().right(), window->width());
}
