/*
 * Shows how long one chosen number stays away between appearances, as a list of skip lengths and
 * as a scrolled bar chart. A board click just records the choice; Process then reads the sample
 * into result_ and fills the list, the longest skip, the scale labels and the chart from it. The
 * scroll bar's signal draws the chart while events_ is armed, so code that moves the bar takes a
 * quiet guard first and draws afterwards where a drawing is wanted. The number of lines in the
 * list sets the scroll range and decides whether there is anything to print.
 */
#include "statistics/ui/FrmStats3.h"

#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"
#include "statistics/chart_setup.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/cover_panel.h"
#include "core/ui/list_tab_stops.h"
#include "statistics/ui/sample_progress_pump.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

namespace {

// The window's places (twips).
constexpr int kBoardLeft = 240;
constexpr int kBoardTop = 420;
constexpr int kCellWidth = 225;
constexpr int kCellHeight = 195;
// 99 cells at 15 a row need seven rows. The last one ends at 420 + 7 * 195 = 1785 twips, just
// above the labels placed at 1860.
constexpr int kCellsPerRow = 15;
// Board and list end at 240 + 15 * 225 = 3615, and the scale labels begin 700 left of the chart,
// at 3680. A smaller value would push them over the board.
constexpr int kChartLeft = 4380;
constexpr int kChartTop = 420;
constexpr int kListTop = 2760;
constexpr int kListWidth = kCellWidth * kCellsPerRow;
constexpr int kListHeight = 1440;
constexpr int kScalePitch = 255;

// The text numbers of a button's caption and hint, and the resource path of its picture.
struct CommandLook {
    int caption;
    int hint;
    const char* picture;
};
// Img_Click takes a button's number as a Command value, so these rows keep the order of that enum:
// Reset, Setup, Print, Process.
constexpr CommandLook kCommands[] = {
    {Txt(1952), Txt(23101), ":/pictures/command_undo.svg"},
    {Txt(1953), Txt(23451), ":/pictures/setup_draws.svg"},
    {Txt(772), Txt(23452), ":/pictures/command_print.svg"},
    {Txt(3452), Txt(23453), ":/pictures/check_start.svg"},
};

// A cell of the number board: its number on white, black with white text once chosen, grey when
// the lottery has no such number. A real button: Tab reaches it, Space chooses it.
class BoardCell : public QAbstractButton {
public:
    BoardCell(int number, QWidget* parent) : QAbstractButton(parent) {
        setText(QString::number(number));
        // TabFocus leaves out focus by mouse, so a click chooses a number without moving the
        // keyboard focus.
        setFocusPolicy(Qt::TabFocus);
        // The chosen state is kept in chosen_ and set by the window; a checkable button would
        // switch itself off at a second click.
        setCheckable(false);
    }
    void setChosen(bool chosen) {
        chosen_ = chosen;
        update();
    }
    bool chosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor fill = QColor(0xC0, 0xC0, 0xC0);
        QColor ink = QColor(0x80, 0x80, 0x80);
        // Being disabled wins over chosen_: a cell outside the lottery's range stays grey whatever
        // its flag says.
        if (isEnabled()) {
            fill = chosen_ ? Qt::black : Qt::white;
            ink = chosen_ ? Qt::white : Qt::black;
        }
        painter.fillRect(rect(), fill);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size.
        // Taking 1 off both keeps the frame inside the cell; the focus frame below sits one pixel
        // further in.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont small = font();
        small.setPointSizeF(6.75);
        painter.setFont(small);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            painter.setPen(QPen(chosen_ ? Qt::white : Qt::black, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }

private:
    bool chosen_ = false;
};

QFont SmallFont(const QWidget* widget) {
    QFont small = widget->font();
    small.setPointSizeF(6.75);
    return small;
}

}  // namespace

FrmStats3::FrmStats3(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmStats3"), 10140, 4500), app_(app) {
    // Without tracking, mouseMoveEvent would run only while a mouse button is held, and the button
    // look and status text would not follow the pointer.
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    // The instruction stays over the board, on a second line where the language needs one: the
    // chart's scale stands right of it.
    auto* label3 = TwipsLabel(this, "Label3", kBoardLeft, 120, kListWidth, 255);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label3->setText(LoadText(app_, 3502));
    const int highest = app_.lottery.HighestNumber;
    // All 99 cells are made whatever the lottery, so cell n is at N[n - 1]. Those above the
    // highest number are disabled rather than left out.
    for (int n = 1; n <= 99; ++n) {
        auto* cell = new BoardCell(n, this);
        cell->setObjectName(QStringLiteral("N_%1").arg(n));
        // Number 17, for example, has 16 % 15 = 1 and 16 / 15 = 1, so it lies in the second column
        // and second row, at 465, 615.
        PlaceTwips(cell, kBoardLeft + ((n - 1) % kCellsPerRow) * kCellWidth,
                   kBoardTop + ((n - 1) / kCellsPerRow) * kCellHeight, kCellWidth, kCellHeight);
        cell->setAccessibleName(QString::number(n));
        cell->setAccessibleDescription(label3->text());
        const bool inRange = n <= highest;
        cell->setEnabled(inRange);
        if (inRange)
            cell->setCursor(Qt::PointingHandCursor);
        // n is captured by value, since the loop variable no longer exists when the click comes.
        connect(cell, &QAbstractButton::clicked, this, [this, n] { N_Click(n); });
        N << cell;
    }

    auto* label5 = TwipsLabel(this, "Label5", kBoardLeft, 1860, 1500, 255);
    label5->setText(LoadText(app_, 3504));
    LbMax = TwipsLabel(this, "LbMax", kBoardLeft + 1560, 1860, 1500, 255, LookColor::DarkBlue);
    LbMax->setText(QStringLiteral("?"));
    LbMax->setAccessibleName(label5->text());
    auto* label6 = TwipsLabel(this, "Label6", kBoardLeft, 2130, 1500, 255);
    label6->setText(LoadText(app_, 2866));
    LbStatus = TwipsLabel(this, "LbStatus", kBoardLeft + 1560, 2130, 1500, 255, LookColor::DarkBlue);
    LbStatus->setText(QStringLiteral("0 %"));
    LbStatus->setAccessibleName(label6->text());
    // This label stays hidden; its text serves as the accessible name of the list, the chart and
    // the scroll bar.
    auto* label4 = TwipsLabel(this, "Label4", kBoardLeft, kListTop - 270, kListWidth, 255);
    label4->setText(LoadText(app_, 3503));
    label4->hide();

    LstSkip = new QListWidget(this);
    LstSkip->setObjectName(QStringLiteral("LstSkip"));
    PlaceTwips(LstSkip, kBoardLeft, kListTop, kListWidth, kListHeight);
    LstSkip->setAccessibleName(label4->text());
    SetListTabStops(LstSkip, {25});

    Display = new BarChartView(this);
    Display->setObjectName(QStringLiteral("Display"));
    PlaceTwips(Display, kChartLeft, kChartTop, SkipChart::Width, SkipChart::Height);
    Display->setFont(SmallFont(Display));
    Display->setAccessibleName(label4->text());
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    PlaceTwips(HScroll1, kChartLeft, kChartTop + SkipChart::Height + 30, SkipChart::Width, 255);
    // The scroll value is a 1-based position in the list of skips. With minimum and maximum both 1
    // the bar cannot move until a result widens the range in DrawSkipChart.
    HScroll1->setMinimum(1);
    HScroll1->setMaximum(1);
    HScroll1->setPageStep(1);
    HScroll1->setAccessibleName(label4->text());
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
        if (events_.armed())
            DrawSkipChart();
    });

    // Tick marks left of the chart, Scale(0) at the height of a count of 0, and their labels.
    for (int i = 0; i <= 9; ++i) {
        const int y = kChartTop + SkipChart::Top - kScalePitch * i;
        auto* tick = new QFrame(this);
        tick->setObjectName(QStringLiteral("Scale_%1").arg(i));
        tick->setFrameShape(QFrame::HLine);
        PlaceTwips(tick, kChartLeft - 120, y, 105, 15);
        // The label is 195 high and starts 90 above y, so its middle is at y + 7.5, which is also
        // the middle of the 15-high tick.
        QLabel* label = TwipsLabel(this, QStringLiteral("ScaleNum_%1").arg(i), kChartLeft - 700, y - 90, 560, 195,
                                   {.text = i == 0 ? QStringLiteral("0") : QStringLiteral("?"),
                                    .alignment = Qt::AlignRight | Qt::AlignVCenter});
        label->setFont(SmallFont(label));
        ScaleNum << label;
    }

    // Made after the chart and the list, because Qt stacks later siblings on top and these panels
    // have to cover them.
    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label2", {kChartLeft, kChartTop, SkipChart::Width, SkipChart::Height});
    HideLst2 = MakeCoverPanel(this, "HideLst2", "Label1", {kBoardLeft, kListTop, kListWidth, kListHeight});
    HideLst1->findChild<QLabel*>(QStringLiteral("Label2"))->setText(LoadText(app_, 3453));
    HideLst2->findChild<QLabel*>(QStringLiteral("Label1"))->setText(LoadText(app_, 3254));

    ButtonRowLayout row;
    row.left = kChartLeft + 1200;
    row.top = 3300;
    row.pitch = 800;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const CommandLook& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    connect(commands_, &PictureButtonRow::clicked, this, &FrmStats3::Img_Click);

    // Both ends count: records 5 to 14 give 14 - 5 + 1 = 10.
    const int records = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, 3501) + app_.lottery.LotteryName + QStringLiteral(" (") + QString::number(records) +
                   LoadText(app_, 3253));
    commands_->setDefaultHint(windowTitle());

    ReadSkipChartSettings();
    extraOption_ = ExtraOptionInForce(app_.lottery);
    ChosenNumber = 0;
    // Armed last, so that no scroll signal raised while the window is being built starts a
    // drawing.
    events_.arm();
    SetDefaultPointer();
}

// Loads the chart settings and rewinds the scroll bar silently. It draws nothing itself: the
// constructor has no result yet, and Setup draws afterwards.
void FrmStats3::ReadSkipChartSettings() {
    const auto quiet = events_.quiet();
    settings_ = ChartSettingsOf(app_, Setting::Stats2Setup);
    HScroll1->setMinimum(1);
    HScroll1->setValue(1);
}

// Number 0, meaning none chosen, falls outside the range and is ignored, so callers can unmark the
// previous choice without testing it. The cast relies on the constructor filling N with BoardCell
// objects.
void FrmStats3::markCell(int n, bool chosen) {
    if (n >= 1 && n <= N.size())
        static_cast<BoardCell*>(N[n - 1])->setChosen(chosen);
}

// The range is tested before N[n - 1] is touched. A second click on the chosen number leaves it
// chosen, and the result on display stays until Process runs.
void FrmStats3::N_Click(int n) {
    if (n < 1 || n > N.size() || !N[n - 1]->isEnabled())
        return;
    if (ChosenNumber != n)
        markCell(ChosenNumber, false);
    markCell(n, true);
    ChosenNumber = n;
}

void FrmStats3::Img_Click(int command) {
    switch (command) {
    case Reset:
        ClearSkipTable();
        break;
    case Setup: {
        SetHourglass();
        // Pending events, such as repaints, are handled before the settings window opens.
        QCoreApplication::processEvents();
        const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup, extraOption_);
        if (setup && !setup->DialogCancelled)
            extraOption_ = setup->option;
        // Read even after a cancelled dialog. It also returns the scroll bar to 1, so the redraw
        // below starts at the first skip length.
        ReadSkipChartSettings();
        // The table is not computed again: a new extra-numbers option counts from the next Process.
        if (result_.BarScale > 0)
            DrawSkipChart();
        SetDefaultPointer();
        break;
    }
    case Print:
        printSkips();
        break;
    case Process:
        if (ChosenNumber == 0)
            ShowMessage(app_, 10136);
        else
            CompileSkips();
        break;
    default:
        break;
    }
}

void FrmStats3::ClearSkipTable() {
    // The display is emptied; the table stays until the next Process.
    LbMax->setText(QStringLiteral("?"));
    // Unmarked before ChosenNumber is zeroed, because the old number is needed to find its cell.
    markCell(ChosenNumber, false);
    ChosenNumber = 0;
    LbStatus->setText(QStringLiteral("0 %"));
    {
        // result_ still holds the old table, and an unguarded move of the bar would draw it again.
        const auto quiet = events_.quiet();
        HScroll1->setValue(1);
    }
    LstSkip->clear();
    Display->setDrawing(BarDrawing{settings_.background, {}, {}, {}});
    Display->setAccessibleDescription(QString());
    // Starts at 1: ScaleNum(0) reads "0" with or without a result.
    for (int i = 1; i < ScaleNum.size(); ++i)
        ScaleNum[i]->setText(QStringLiteral("?"));
}

void FrmStats3::CompileSkips() {
    SetHourglass();
    HideLst1->show();
    HideLst2->show();
    Display->hide();
    LstSkip->hide();
    // Lets the panels paint before the reading occupies this thread.
    QCoreApplication::processEvents();
    // Counted before the reading starts, so an attempt that fails counts too.
    ++compilations_;
    bool failed = false;
    try {
        SampleProgressPump pump(LbStatus, app_.range.RangeLastRecord);
        // The leading :: picks the free function; without it the name would mean this method.
        result_ = ::CompileSkips(SampleReadingOf(app_, extraOption_), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord},
                                 ChosenNumber, pump.progress());
    } catch (const RuntimeError& error) {
        // An empty result replaces the earlier one, so figures of another number cannot remain
        // beside the new choice.
        result_ = SkipResult{};
        failed = true;
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    LstSkip->clear();
    {
        const auto quiet = events_.quiet();
        HScroll1->setValue(1);
    }
    // The list is filled before DrawSkipChart runs, because that takes the scroll range from the
    // list's line count.
    LstSkip->addItems(SkipListLines(result_));
    LbMax->setText(failed ? QStringLiteral("?") : QString::number(result_.LongestSkip));
    // The scale from ScaleNum(0)'s "0" up, each value shown once.
    const QStringList labels = DistinctAxisLabels(QStringList{ScaleNum.first()->text()} + SkipScaleLabels(result_));
    // The "0" put in front makes labels[i] belong to ScaleNum[i]. Dropping repeated values can
    // leave fewer than ten labels, and value(i) then gives an empty text.
    for (int i = 1; i < ScaleNum.size(); ++i)
        ScaleNum[i]->setText(failed ? QStringLiteral("?") : labels.value(i));
    if (failed)
        LbStatus->setText(QStringLiteral("0 %"));
    DrawSkipChart();
    SetDefaultPointer();
    Display->show();
    LstSkip->show();
    HideLst1->hide();
    HideLst2->hide();
}

void FrmStats3::DrawSkipChart() {
    const int lines = LstSkip->count();
    {
        const auto quiet = events_.quiet();
        // Lowering the maximum can clamp the current value and emit valueChanged; the guard keeps
        // that from calling this method again. The floor of 1 matches the bar's minimum when the
        // list is empty.
        HScroll1->setMaximum(std::max(1, lines));
    }
    const BarDrawing drawing = SkipChartDrawing(result_, HScroll1->value(), lines, settings_, Display->textMeasure());
    Display->setDrawing(drawing);
    // The skip lengths and counts shown, for a screen reader.
    QStringList shown;
    if (result_.BarScale > 0)
        for (const int s : SkipChartLengths(HScroll1->value(), std::min(lines, int(result_.CountTable.size()))))
            shown << QStringLiteral("%1: %2").arg(s).arg(result_.CountTable.value(s));
    // A skip length of 3 that occurred 12 times is described as "3: 12". With no bars the text is
    // empty, which removes the description of an earlier chart.
    Display->setAccessibleDescription(shown.join(QStringLiteral(", ")));
}

void FrmStats3::printSkips() {
    if (LstSkip->count() == 0) {
        ShowMessage(app_, 10106);
        return;
    }
    SetHourglass();
    QCoreApplication::processEvents();
    // The report is of the number whose table the list shows, whatever the board shows now.
    StatsPrintRequest request;
    request.report = 3;
    request.extraOption = extraOption_;
    request.orderText = QString::number(result_.ChosenNumber);
    // The request gets its own copy, so a later Process or closing this window cannot change what
    // is printed.
    request.skips = std::make_shared<const SkipResult>(result_);
    // Lines are split at the first tab: "5", tab, "12" gives label "5" and count "12".
    for (const QString& line : SkipListLines(result_)) {
        request.labels << line.section(QLatin1Char('\t'), 0, 0);
        request.counts << line.section(QLatin1Char('\t'), 1);
    }
    SetDefaultPointer();
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

// Drops the table and empties the status text that mouseMoveEvent set, as no further move over
// this window will replace it.
void FrmStats3::done(int result) {
    result_ = SkipResult{};
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(QString());
    FixedWindow::done(result);
}

void FrmStats3::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
