/*
 * Finds the draws in the sample that contain every number marked on a board of up to 99 cells, and
 * lists them with date and skip. Clicking cells changes only the marks; the Process command
 * collects them, reads the sample into result_ and fills the list from it. Choosing a line looks
 * its record up in result_ and puts its numbers into the status bar, and printing uses result_ as
 * well. The reading lets events through to show its progress, so busy_ turns away commands until
 * it has finished.
 */
#include "statistics/ui/FrmStats2.h"

#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/list_tab_stops.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/cover_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

struct Command {
    int caption;
    int hint;
    const char* picture;
};
// A row's position is the button's index and also the command number that Img_Click receives, so
// the rows must stay in the order of the enum below.
constexpr Command kCommands[] = {
    {Txt(1952), Txt(23101), ":/pictures/command_clear.svg"},
    {Txt(1953), Txt(23451), ":/pictures/setup_draws.svg"},
    {Txt(772), Txt(23452), ":/pictures/command_print.svg"},
    {Txt(3452), Txt(23453), ":/pictures/check_start.svg"},
};
enum { Reset, Setup, Print, Process };

// The board: N(0) stands at (BoardLeft, BoardTop) unseen, the cells follow 15 to a row.
constexpr int kBoardLeft = 15;
constexpr int kBoardTop = 420;
constexpr int kCellPitchX = 225;
constexpr int kCellPitchY = 195;
constexpr int kCellsPerRow = 15;
constexpr int kListLeft = 3960;
constexpr int kListTop = 390;
constexpr int kListWidth = 3600;
constexpr int kListHeight = 3000;

// The record number of a result line.
constexpr int kRecordRole = Qt::UserRole;

// The disabled rule follows the checked one and so wins where both apply; an unusable cell stays
// grey even if it is marked.
const QString kCellStyle = QStringLiteral(
    "QPushButton { background: white; color: black; border: 1px solid #808080; padding: 0; font-size: 7pt; }"
    "QPushButton:checked { background: black; color: white; }"
    "QPushButton:disabled { background: #C0C0C0; color: #808080; }"
    "QPushButton:focus { border: 1px dotted black; }");

}  // namespace

FrmStats2::FrmStats2(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmStats2"), 7800, 4380), app_(app) {
    SetHourglass();
    QCoreApplication::processEvents();
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    TwipsLabel(this, "Label7", 240, 120, 3375, 255);
    const int highest = app_.lottery.HighestNumber;
    // All 99 cells are created whatever the lottery, which keeps number n at N[n - 1]; those above
    // HighestNumber are only disabled.
    for (int n = 1; n <= 99; ++n) {
        auto* cell = new QPushButton(QString::number(n), this);
        cell->setObjectName(QStringLiteral("N_%1").arg(n));
        // Column and row come from n - 1. Cell 1 stands at (240, 420), cell 15 ends the first row
        // at 3390, and cell 16 starts the next at (240, 615). The 15 twips taken off the size
        // leave a gap between neighbours.
        PlaceTwips(cell, kBoardLeft + kCellPitchX * (1 + (n - 1) % kCellsPerRow),
                   kBoardTop + kCellPitchY * ((n - 1) / kCellsPerRow), kCellPitchX - 15, kCellPitchY - 15);
        cell->setCheckable(true);
        cell->setAutoDefault(false);
        cell->setStyleSheet(kCellStyle);
        cell->setAccessibleName(QString::number(n));
        const bool usable = n <= highest;
        cell->setEnabled(usable);
        if (usable)
            cell->setCursor(Qt::PointingHandCursor);
        connect(cell, &QPushButton::clicked, this, [this, n] { N_Click(n); });
        N << cell;
    }

    ButtonRowLayout row;
    row.left = 600;
    row.top = 2040;
    row.pitch = 800;
    commands_ = new PictureButtonRow(app_, this, row);
    // The buttons start without texts; captionWindow fills them in once all the controls exist.
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), QString(), QString());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmStats2::Img_Click);

    TwipsLabel(this, "Label6", kListLeft + 60, 120, 900, 255);
    TwipsLabel(this, "Label3", kListLeft + 660, 120, 1200, 255);
    TwipsLabel(this, "Label4", kListLeft + 1560, 120, 900, 255);
    LstResults = new QListWidget(this);
    LstResults->setObjectName(QStringLiteral("LstResults"));
    PlaceTwips(LstResults, kListLeft, kListTop, kListWidth, kListHeight);
    LstResults->setCursor(Qt::PointingHandCursor);
    SetListTabStops(LstResults, {40, 100});
    // Follows the keyboard as well as the mouse. The guard keeps clearing and filling the list
    // from triggering it.
    connect(LstResults, &QListWidget::currentRowChanged, this, [this](int row) {
        if (events_.armed())
            LstResults_Click(row);
    });
    // Clicking the line that is already current does not change the row, so this second connection
    // is what shows its numbers again.
    connect(LstResults, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LstResults_Click(LstResults->row(item)); });

    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label2", {kListLeft, kListTop, kListWidth, kListHeight});

    TwipsLabel(this, "Label1", kListLeft, 3510, 2400, 255);
    LbMatch = TwipsLabel(this, "LbMatch", kListLeft + 2460, 3510, 1140, 255);
    TwipsLabel(this, "Label5", kListLeft, 3810, 2400, 255);
    LbStatus = TwipsLabel(this, "LbStatus", kListLeft + 2460, 3810, 1140, 255);
    LbMatch->setText(QStringLiteral("?"));
    LbStatus->setText(QStringLiteral("0 %"));

    // Chains the keyboard focus from cell to cell, then through the command buttons and on to the
    // result list.
    QWidget* previous = N.first();
    for (int i = 1; i < N.size(); ++i) {
        setTabOrder(previous, N.at(i));
        previous = N.at(i);
    }
    for (int i = 0; i < commands_->count(); ++i) {
        setTabOrder(previous, commands_->button(i));
        previous = commands_->button(i);
    }
    setTabOrder(previous, LstResults);

    // The captions are set on labels found by name and used without a null check, so this has to
    // follow the creation of every control.
    captionWindow();
    extraOption_ = ExtraOptionInForce(app_.lottery);
    events_.arm();
    SetDefaultPointer();
}

void FrmStats2::captionWindow() {
    const int records = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, 3451) + QStringLiteral("  (") + app_.lottery.LotteryName + QStringLiteral("  ") +
                   QString::number(records) + LoadText(app_, 3253));
    // These names must match the object names given in the constructor, as findChild looks the
    // labels up by them.
    const struct {
        const char* name;
        int text;
    } labels[] = {{"Label7", 3458}, {"Label6", 3457}, {"Label3", 1265}, {"Label4", 3455},
                  {"Label1", 3454}, {"Label5", 2866}};
    for (const auto& label : labels)
        findChild<QLabel*>(QLatin1String(label.name))->setText(LoadText(app_, label.text));
    HideLst1->findChild<QLabel*>(QStringLiteral("Label2"))->setText(LoadText(app_, 3453));
    for (int i = 0; i < commands_->count(); ++i) {
        commands_->setCaption(i, LoadText(app_, kCommands[i].caption));
        commands_->setHint(i, LoadText(app_, kCommands[i].hint));
    }
    commands_->setDefaultHint(windowTitle());
    // The list's spoken name is put together from the texts of the three column headings above it.
    LstResults->setAccessibleName(LoadText(app_, 3457) + QStringLiteral(", ") + LoadText(app_, 1265) +
                                  QStringLiteral(", ") + LoadText(app_, 3455));
    LbMatch->setAccessibleName(LoadText(app_, 3454));
    LbStatus->setAccessibleName(LoadText(app_, 2866));
    HideLst1->setAccessibleName(LoadText(app_, 3453));
}

int FrmStats2::SelectedCount() const {
    int count = 0;
    for (const QPushButton* cell : N)
        count += cell->isChecked() ? 1 : 0;
    return count;
}

// Walks the board in order, so the numbers come out ascending and without duplicates. Unlike
// SelectedCount it leaves out any cell above HighestNumber.
QList<int> FrmStats2::marked() const {
    QList<int> numbers;
    for (int n = 1; n <= N.size(); ++n)
        if (N.at(n - 1)->isChecked() && n <= app_.lottery.HighestNumber)
            numbers << n;
    return numbers;
}

void FrmStats2::setCell(int n, bool marked) {
    // value() gives null for a number outside the board, such as 0 or 100, and the call then does
    // nothing.
    QPushButton* cell = N.value(n - 1);
    if (!cell)
        return;
    // Signals are held back while code changes the mark, and the earlier blocking state is
    // restored instead of simply being switched off.
    const bool blocked = cell->blockSignals(true);
    cell->setChecked(marked);
    cell->blockSignals(blocked);
}

void FrmStats2::N_Click(int n) {
    QPushButton* cell = N.value(n - 1);
    if (!cell)
        return;
    // The click has already turned the cell over: a cell now marked is a new mark.
    if (cell->isChecked() && SelectedCount() > app_.lottery.BallsDrawn) {
        // With 6 balls drawn, a seventh mark brings the count to 7, so that cell is turned back
        // and the other six stay. Removing a mark never gets here, since the cell is then
        // unchecked.
        setCell(n, false);
        ShowMessage(app_, 10135, {.inBar = QString::number(app_.lottery.BallsDrawn)});
    }
}

void FrmStats2::Img_Click(int command) {
    // Clicks can arrive while ProcessSelection pumps events; without this test, Reset or Print
    // could act on a half-finished run.
    if (busy_)
        return;
    switch (command) {
    case Reset: ClearSelection(); break;
    case Setup: setup(); break;
    case Print: print(); break;
    case Process: ProcessSelection(); break;
    default: break;
    }
}

// Takes the window back to its opening look. result_ keeps the last run, but print goes by the
// empty list and refuses.
void FrmStats2::ClearSelection() {
    LbStatus->setText(QStringLiteral("0 %"));
    LbMatch->setText(QStringLiteral("?"));
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(app_.lottery.LotteryComments);
    {
        const auto quiet = events_.quiet();
        LstResults->clear();
    }
    for (int n = 1; n <= N.size(); ++n)
        setCell(n, false);
}

void FrmStats2::setup() {
    SetHourglass();
    QCoreApplication::processEvents();
    const std::optional<GraphSetupResult> chosen = OpenWindow(app_, Windows::FrmGraphSetup, extraOption_);
    SetDefaultPointer();
    // Cancelling leaves the option, the marks and the listed results as they were.
    if (!chosen || chosen->DialogCancelled)
        return;
    extraOption_ = chosen->option;
    // Confirming repeats the search even if the option is unchanged. With no marks it is skipped,
    // because ProcessSelection would answer with a message.
    if (SelectedCount() > 0)
        ProcessSelection();
}

void FrmStats2::print() {
    if (LstResults->count() == 0) {
        ShowMessage(app_, 10106);
        return;
    }
    SetHourglass();
    QCoreApplication::processEvents();
    StatsPrintRequest request;
    request.report = 2;
    request.extraOption = extraOption_;
    // The heading names the numbers of the last run, not the marks on the board, which may have
    // changed since.
    request.orderText = SelectionNumbersText(result_.selected);
    // Labels and skips are built from result_ instead of the list's text. Draw 120 gets the label
    // " # 120", a tab and its date.
    for (const SelectionLine& line : SelectionLines(result_, app_.settings.DatePattern)) {
        request.labels << QStringLiteral(" # %1\t%2").arg(line.drawNumber).arg(line.date);
        request.counts << QString::number(line.skip);
    }
    // The request carries its own constant copy, so a later run that replaces result_ does not
    // alter what is being printed.
    request.selection = std::make_shared<const SelectionResult>(result_);
    SetDefaultPointer();
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

void FrmStats2::ProcessSelection() {
    if (busy_)
        return;
    // The marks are collected before any events are processed, so clicks on the board during the
    // reading do not affect this run.
    const QList<int> selection = marked();
    if (selection.isEmpty()) {
        ShowMessage(app_, 10095);
        return;
    }
    // Must be set before the first processEvents, which could otherwise deliver a second Process
    // click.
    busy_ = true;
    SetHourglass();
    HideLst1->show();
    LstResults->hide();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(app_.lottery.LotteryComments);
    // Shows the cover before the reading begins.
    QCoreApplication::processEvents();
    LbMatch->setText(QStringLiteral("?"));
    const StatsSample sample{app_.range.RangeFirstRecord, app_.range.RangeLastRecord};
    LbStatus->setText(QStringLiteral("%1 %").arg(SelectionPercent(sample.RangeFirstRecord, sample.RangeLastRecord)));
    ++processings_;
    const QPointer<FrmStats2> alive(this);
    try {
        // The callback reports the record reached; it updates the percentage and processes events
        // so that the new figure is painted during the reading.
        result_ = ::ProcessSelection(SampleReadingOf(app_, extraOption_), sample, selection, [this, alive, &sample](int record) {
            if (!alive)
                return;
            LbStatus->setText(QStringLiteral("%1 %").arg(SelectionPercent(record, sample.RangeLastRecord)));
            QCoreApplication::processEvents();
        });
        LbStatus->setText(QStringLiteral("100 %"));
        LbMatch->setText(QString::number(result_.TotalCount()));
    } catch (const RuntimeError& error) {
        // An empty result makes the listing below clear the old lines. The match count stays at
        // "?", which tells a failed run from one that found 0.
        result_ = SelectionResult{};
        LbStatus->setText(QStringLiteral("0 %"));
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    ListSelectionMatches();
    SetDefaultPointer();
    LstResults->show();
    HideLst1->hide();
    busy_ = false;
}

void FrmStats2::ListSelectionMatches() {
    {
        // Adding lines and choosing the current row would otherwise trigger the row handler
        // part-way through.
        const auto quiet = events_.quiet();
        LstResults->clear();
        const QStringList lines = SelectionListLines(result_, app_.settings.DatePattern);
        for (int i = 0; i < lines.size(); ++i) {
            auto* item = new QListWidgetItem(lines.at(i), LstResults);
            // Each line remembers its record number, so a click does not depend on parsing the
            // text. This relies on SelectionListLines giving one line per match, in the order of
            // result_.matches.
            item->setData(kRecordRole, result_.matches.at(i).record);
        }
        if (LstResults->count() > 0)
            LstResults->setCurrentRow(LstResults->count() - 1);
    }
    // The last match was made current quietly, so its numbers are put into the status bar once, by
    // this call.
    if (LstResults->count() > 0)
        LstResults_Click(LstResults->count() - 1);
}

void FrmStats2::LstResults_Click(int row) {
    // Row -1, which stands for no current line, has no item and ends here.
    const QListWidgetItem* item = LstResults->item(row);
    if (!item)
        return;
    const int record = item->data(kRecordRole).toInt();
    // The binary search needs the matches in ascending record order. It stops at the first record
    // not below the one sought: among 12, 40 and 77 a search for 40 stops at the second, but one
    // for 41 would stop at 77, hence the equality test that follows.
    const auto match = std::lower_bound(result_.matches.cbegin(), result_.matches.cend(), record,
                                        [](const SelectionMatch& m, int r) { return m.record < r; });
    if (match != result_.matches.cend() && match->record == record && app_.services.statusBar)
        app_.services.statusBar->setTips(SelectionRecordText(*match, app_.lottery.LotteryType));
}

void FrmStats2::mouseMoveEvent(QMouseEvent* event) {
    // Moving over the window itself means the pointer has left the buttons, so their highlighted
    // look is taken back.
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

void FrmStats2::changeEvent(QEvent* event) {
    // Runs when the window becomes active, not when it loses activation, and so clears a leftover
    // hourglass on return from another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
