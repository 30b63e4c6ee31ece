/*
 * Checks the drawing helpers and the row of picture buttons by painting real widgets and reading
 * back the result. Sizes go in as twips and are checked as pixels, and the lines drawn are looked
 * up as single pixels of a grabbed picture. The first tests call the free functions on a plain
 * grey window, with empty children in place of pictures and captions. The later ones build a
 * RowFixture, send mouse and key events to its buttons and read the outcome from the row's own
 * state, from the lines held by WindowDrawing and from the hint in the status bar.
 */
#include "core/ui/window_look.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QExposeEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Grabbing renders the widget with its children into a picture, so this also works for a window
// that was not shown. The coordinates index the picture's own pixels and match the widget's at a
// device pixel ratio of one.
QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

// A grey window of the old size, as the windows of the program are.
std::unique_ptr<QWidget> greyWindow(int widthTwips, int heightTwips) {
    auto window = std::make_unique<QWidget>();
    window->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // Filling with a fixed palette colour keeps the desktop theme out of the pixel checks: a spot
    // nothing was drawn on reads as kGrey.
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(LookColor::Background));
    window->setPalette(palette);
    return window;
}

QWidget* childAt(QWidget* parent, int left, int top, int width, int height) {
    // The parent owns the child, so the raw pointer is good only while the window lives.
    auto* child = new QWidget(parent);
    child->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return child;
}

const QColor kGrey = ColorFromBgr(LookColor::Background);
const QColor kDark = ColorFromBgr(LookColor::DarkGrey);
const QColor kWhite = Qt::white;
}

TEST(WindowLook, TwipsConvertAtFifteenToThePixel) {
    // Values round to the nearest pixel on both sides of zero: -250 / 15 is -16.67 and gives -17,
    // where cutting off the fraction would give -16. 7 and 8 twips lie on either side of half a
    // pixel (0.47 and 0.53), so one gives 0 and the other 1.
    const int cases[][2] = {{0, 0}, {15, 1}, {1440, 96}, {6300, 420}, {-250, -17}, {-235, -16}, {7, 0}, {8, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipsToPixels(c[0]), c[1]) << c[0];
    EXPECT_EQ(PixelsToTwips(96), 1440);
}

TEST(WindowLook, ColoursAreBlueGreenRed) {
    EXPECT_EQ(ColorFromBgr(0x80), QColor(128, 0, 0));
    EXPECT_EQ(ColorFromBgr(0x800000), QColor(0, 0, 128));
    // Three different bytes show the full order: the lowest, 0x56, is red, 0x34 is green and the
    // highest, 0x12, is blue.
    EXPECT_EQ(ColorFromBgr(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST(WindowLook, CentredPositionIsNegativeForAWindowLargerThanTheScreen) {
    // Each axis gets half of the space left over: (1024 - 420) / 2 = 302 and (768 - 252) / 2 =
    // 258. The second case is not clamped to zero: (800 - 1000) / 2 = -100, so an oversized window
    // hangs over equally on both sides.
    EXPECT_EQ(CentredPosition(QSize(1024, 768), QSize(420, 252)), QPoint(302, 258));
    EXPECT_EQ(CentredPosition(QSize(800, 600), QSize(1000, 700)), QPoint(-100, -50));
}

TEST(WindowLook, CentreFormKeepsTheSize) {
    auto window = greyWindow(6300, 3780);
    const QSize size = window->size();
    CentreForm(window.get());
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->size(), size);
    // The screen's own corner is added because a screen need not start at (0, 0) on a desktop of
    // several.
    EXPECT_EQ(window->pos(), screen.topLeft() + CentredPosition(screen.size(), size));
}

TEST(WindowLook, ButtonBarFrameOfOneButtonIsEtched) {
    auto window = greyWindow(3000, 2000);
    QWidget* img = childAt(window.get(), 900, 600, 480, 480);
    QWidget* lb = childAt(window.get(), 720, 1140, 840, 195);
    // With one button the same picture is passed for both places. The frame encloses picture and
    // caption together: left 720 - 70 = 650, top 600 - 150 = 450, right 1560 + 70 = 1630 and
    // bottom 1335 + 120 = 1455.
    DrawButtonBarFrame(window.get(), img, img, lb);

    // Grey rectangle from (650, 450) to (1630, 1455), white from (665, 465) to (1645, 1470).
    const int gl = TwipsToPixels(650), gt = TwipsToPixels(450), gr = TwipsToPixels(1630), gb = TwipsToPixels(1455);
    // In pixels the dark rectangle runs from (43, 30) to (109, 97). The white one lies one pixel
    // further right and down, which gives the etched look.
    EXPECT_EQ(pixel(window.get(), gl, gt), kDark);
    EXPECT_EQ(pixel(window.get(), gr, gb - 5), kDark);
    EXPECT_EQ(pixel(window.get(), gl + 1, gt + 1), kWhite);
    EXPECT_EQ(pixel(window.get(), gr + 1, gb + 1), kWhite);
    // The grey must remain within the lines as well as outside them: the rectangles are outlines
    // and are not filled.
    EXPECT_EQ(pixel(window.get(), gl + 5, gt + 5), kGrey);
    EXPECT_EQ(pixel(window.get(), gl - 2, gt), kGrey);
}

TEST(WindowLook, HoverBorderGoesWhenTheWindowIsExposedAgainButTheFrameStays) {
    auto window = greyWindow(3000, 2000);
    QWidget* img = childAt(window.get(), 900, 600, 480, 480);
    QWidget* lb = childAt(window.get(), 720, 1140, 840, 195);
    window->show();
    // The first expose has to be over before anything is drawn: an expose drops the transient
    // lines and would take the hover border with it.
    WaitUntilExposed(window.get());
    DrawButtonBarFrame(window.get(), img, img, lb);
    DrawRaisedBorder(window.get(), img);

    // Raised: white top and left, grey bottom and right, 60 twips (4 pixels) off the picture.
    const QRect r = img->geometry();
    EXPECT_EQ(pixel(window.get(), r.center().x(), r.top() - 4), kWhite);
    EXPECT_EQ(pixel(window.get(), r.left() - 4, r.center().y()), kWhite);
    // QRect's bottom() and right() name the last pixel inside, one less than top + height or left
    // + width, hence 5 here for the same distance of 4.
    EXPECT_EQ(pixel(window.get(), r.center().x(), r.bottom() + 5), kDark);
    EXPECT_EQ(pixel(window.get(), r.right() + 5, r.center().y()), kDark);

    // Covered and uncovered: the window is exposed again.
    QWindow* handle = window->windowHandle();
    QExposeEvent expose{QRegion(QRect(QPoint(), handle->size()))};
    QCoreApplication::sendEvent(handle, &expose);
    EXPECT_TRUE(WindowDrawing::of(window.get())->transientLines().isEmpty());
    EXPECT_EQ(pixel(window.get(), r.center().x(), r.top() - 4), kGrey);
    EXPECT_EQ(pixel(window.get(), TwipsToPixels(650), TwipsToPixels(450)), kDark);
}

TEST(WindowLook, ControlBorderEdgesFollowTheirColoursAndReach) {
    auto window = greyWindow(3000, 2000);
    QWidget* control = childAt(window.get(), 600, 600, 450, 300);
    // The distance of 60 twips is 4 pixels. The colours are given for top, bottom, left and right,
    // with red in the low byte: red, green, blue and yellow.
    DrawControlBorder(window.get(), control, 60, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF);
    const QRect r = control->geometry();  // (40, 40) 30 x 20
    const QImage image = window->grab().toImage();
    // Drawn top, bottom, left, right: later edges cover the corners they share.
    EXPECT_EQ(image.pixelColor(r.left() + 10, r.top() - 4), QColor(Qt::red));
    // x = 73 still belongs to the top edge, while x = 75 is already past the right edge, which
    // runs at x = 74.
    EXPECT_EQ(image.pixelColor(r.left() + r.width() + 3, r.top() - 4), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(r.left() + r.width() + 5, r.top() - 4), kGrey);
    EXPECT_EQ(image.pixelColor(r.left() + 10, r.top() + r.height() + 4), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(r.left() - 4, r.top() - 4), QColor(Qt::blue));
    // The left edge stops short of the bottom one, which owns that corner.
    EXPECT_EQ(image.pixelColor(r.left() - 4, r.top() + r.height() + 3), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(r.left() - 4, r.top() + r.height() + 4), QColor(Qt::green));
    // The right edge reaches one pixel lower than the left one.
    EXPECT_EQ(image.pixelColor(r.left() + r.width() + 4, r.top() + r.height() + 4), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(r.left() + r.width() + 4, r.top() + r.height() + 5), kGrey);
}

TEST(WindowLook, InfoLineWithoutValuePrintsTheLabelAloneAndAdvances) {
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    InfoPane pane;
    pane.InfoLabelX = 80;
    pane.InfoValueX = 2400;
    pane.InfoLineY = 90;
    PrintInfoLine(painter, pane, "Regular numbers  :", LookColor::Black, "", LookColor::DarkBlue);
    // Each call moves InfoLineY on by 210 twips, or 14 pixels, with or without a value. The first
    // line therefore takes the pixel rows 6 to 19 and the second 20 to 33.
    EXPECT_EQ(pane.InfoLineY, 300);
    PrintInfoLine(painter, pane, "Extra  :", LookColor::Black, "7", LookColor::DarkBlue);
    EXPECT_EQ(pane.InfoLineY, 510);
    painter.end();

    // Looks for one pixel of exactly this colour, with x1 and y1 excluded. Blended pixels at the
    // edges of letters do not count, so a text is found by a pixel that it covers fully.
    auto inked = [&](int x0, int x1, int y0, int y1, const QColor& colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const int value = TwipsToPixels(2400);
    EXPECT_TRUE(inked(5, value - 10, 6, 20, Qt::black));
    // No value on the first line, a dark blue value on the second.
    EXPECT_FALSE(inked(value, 300, 6, 20, ColorFromBgr(LookColor::DarkBlue)));
    EXPECT_TRUE(inked(value, 300, 20, 34, ColorFromBgr(LookColor::DarkBlue)));
}

namespace {
// Three buttons in a shown window. Members are destroyed in reverse order, so the window and the
// row inside it go before the TestApp whose state the row was given.
struct RowFixture {
    TestApp t;
    std::unique_ptr<QWidget> window = greyWindow(6000, 3000);
    PictureButtonRow* row = nullptr;

    RowFixture() {
        ButtonRowLayout layout;
        // In pixels the pictures start at x = 100, 157 and 214 (1500, 2355 and 3210 twips) and at
        // y = 80.
        layout.left = 1500;
        layout.top = 1200;
        layout.pitch = 855;
        row = new PictureButtonRow(t.app, window.get(), layout);
        row->addButton(":/pictures/tip_bulb.svg", "Print", "Send this database to the default printer");
        row->addButton(":/pictures/tip_bulb.svg", "Delete", "Delete an entry (must be selected first)");
        row->addButton(":/pictures/tip_bulb.svg", "Date", "Set a different date for this draw");
        row->setDefaultHint("Edit database");
        window->show();
        WaitUntilExposed(window.get());
    }
    // A button's own position is relative to its parent, so it is mapped to the window before it
    // is compared with the layout.
    QPoint imgInWindow(int i) const { return row->button(i)->mapTo(window.get(), QPoint(0, 0)); }
};
}

TEST(PictureButtonRow, ButtonsStandAtTheirTwipsWithNamedControls) {
    RowFixture f;
    EXPECT_EQ(f.row->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.row->findChild<QWidget*>(QStringLiteral("Img_%1").arg(i)), f.row->button(i));
        EXPECT_EQ(f.row->findChild<QLabel*>(QStringLiteral("Lb_%1").arg(i))->text(), f.row->caption(i)->text());
        EXPECT_EQ(f.imgInWindow(i), QPoint(TwipsToPixels(1500 + 855 * i), TwipsToPixels(1200)));
    }
    EXPECT_EQ(f.row->caption(2)->text(), "Date");
    // The frame is drawn around the whole row.
    EXPECT_EQ(WindowDrawing::of(f.row)->boxes().size(), 2);
}

TEST(PictureButtonRow, HoverRaisesOneButtonAndWritesItsHint) {
    RowFixture f;
    QTest::mouseMove(f.row->button(1), QPoint(5, 5));
    EXPECT_EQ(f.row->hoverIndex(), 1);
    EXPECT_EQ(f.t.statusBar.tips(), "Delete an entry (must be selected first)");
    // Going straight from one button to the next must move the border and the hint, without a stop
    // between the buttons to clear them.
    QTest::mouseMove(f.row->button(0), QPoint(5, 5));
    EXPECT_EQ(f.row->hoverIndex(), 0);
    EXPECT_EQ(f.t.statusBar.tips(), "Send this database to the default printer");
    // Only the hovered button has a border.
    const auto lines = WindowDrawing::of(f.row)->transientLines();
    // Four lines make one border; eight would mean that button 1 had kept its own.
    ASSERT_EQ(lines.size(), 4);
    for (const auto& line : lines)
        EXPECT_EQ(line.owner, f.row->button(0));

    // Between the buttons: border off, the window's hint back.
    const QPoint gap = f.row->button(0)->geometry().topRight() + QPoint(10, 0);
    QTest::mouseMove(f.row, gap);
    EXPECT_EQ(f.row->hoverIndex(), -1);
    EXPECT_TRUE(WindowDrawing::of(f.row)->transientLines().isEmpty());
    EXPECT_EQ(f.t.statusBar.tips(), "Edit database");
}

TEST(PictureButtonRow, PressedButtonMovesOnePixelAndClickIsReportedOnRelease) {
    RowFixture f;
    QSignalSpy clicked(f.row, &PictureButtonRow::clicked);
    PictureButton* img = f.row->button(2);
    // Read before the press, because the press itself moves the picture.
    const QPoint home = img->pos();
    QTest::mousePress(img, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(img->pos(), home + QPoint(1, 1));
    EXPECT_TRUE(f.row->caption(2)->font().bold());
    ASSERT_EQ(WindowDrawing::of(f.row)->transientLines().size(), 4);
    EXPECT_EQ(WindowDrawing::of(f.row)->transientLines().first().colour, LookColor::DarkGrey);  // sunken top
    EXPECT_TRUE(clicked.isEmpty());

    QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(img->pos(), home);
    EXPECT_FALSE(f.row->caption(2)->font().bold());
    EXPECT_TRUE(WindowDrawing::of(f.row)->transientLines().isEmpty());
    // This has to stop the test on failure, as first() below needs an entry. The signal's argument
    // is the index of the button.
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().first().toInt(), 2);
}

TEST(PictureButtonRow, ReleaseOutsideTheButtonIsNoClick) {
    RowFixture f;
    QSignalSpy clicked(f.row, &PictureButtonRow::clicked);
    PictureButton* img = f.row->button(0);
    QTest::mousePress(img, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is relative to the picture. x = 200 is well past it, since the next picture starts
    // 57 pixels along.
    QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_FALSE(img->isPressed());
}

// A picture button is a real button: named by its caption, reached with Tab (a click gives it no
// focus), run with Space or Enter, and its hint follows the keyboard.
TEST(PictureButtonRow, ButtonsAreReachedAndRunByTheKeyboard) {
    RowFixture f;
    QList<int> clicks;
    QObject::connect(f.row, &PictureButtonRow::clicked, [&clicks](int index) { clicks << index; });
    PictureButton* print = f.row->button(0);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(print));
    EXPECT_EQ(print->text(), "Print");
    EXPECT_EQ(print->focusPolicy(), Qt::TabFocus);

    // Keyboard focus goes to a widget of the active window, so the window is activated before
    // hasFocus() and the hint are checked.
    f.window->activateWindow();
    QTest::mouseClick(f.row->button(2), Qt::LeftButton);
    EXPECT_FALSE(f.row->button(2)->hasFocus());
    EXPECT_EQ(clicks, QList<int>({2}));

    print->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.t.statusBar.tips(), "Send this database to the default printer");
    QTest::keyClick(print, Qt::Key_Space);
    QTest::keyClick(print, Qt::Key_Return);
    // Space and Enter each add one click of button 0 to the mouse click of button 2.
    EXPECT_EQ(clicks, QList<int>({2, 0, 0}));
    EXPECT_EQ(f.imgInWindow(0), QPoint(TwipsToPixels(1500), TwipsToPixels(1200)));  // back home
    f.row->setCaption(1, "Erase");
    EXPECT_EQ(f.row->button(1)->text(), "Erase");
}
