/*
 * Shows what the last check left in app_.checks: a summary, a grid of win counts by prize level,
 * and a list in one of five arrangements. The constructor builds the controls, the captions, and
 * then the summary and grid; the list waits for a timer. After that ShowDisplayType refills the
 * list and recounts the whole check, while LstResults_Click recounts grid_ for one line, and both
 * end in paintGrid. CheckedDrawRecord in app_.checks is shared with the money window: 0 means that
 * no draw is chosen, so both methods reset it first.
 */
#include "checks/ui/FrmResults.h"

#include "checks/check_windows.h"
#include "checks/ui/prize_cells.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QListView>
#include <QPushButton>
#include <QTimer>

// The lines of the chosen display type; a line's text is made when it is shown, so that a list of
// every record of a database is filled at once.
class ResultListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The pointer is borrowed, so the list must outlive its use here; null empties the view. The
    // reset makes the view drop its rows and selection and ask for the count again, which is why
    // the same address may be passed after the list behind it has changed.
    void setList(const ResultList* list) {
        beginResetModel();
        list_ = list;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !list_ ? 0 : list_->size();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!list_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return list_->text(index.row());
    }

private:
    const ResultList* list_ = nullptr;
};

namespace {

// These are the positions of the buttons in commands_, in the order SetResultCaptions adds them.
// Img_Click switches on the same numbers, so a new button needs both places changed.
enum Command { Stats = 0, Details = 1, Print = 2, Money = 3 };

constexpr int kCellPitch = 390;
constexpr int kCellWidth = 360;
constexpr int kCellHeight = 255;

QLabel* MakeCell(QWidget* parent, const QString& name, int left, int top) {
    return PrizeCellLabel(parent, name, left, top, kCellWidth, kCellHeight);
}

}  // namespace

// pool_ is settled once, from the pool path; FrmSngCheck empties that path, so its results open
// here with pool_ false. The controls must exist before the captions, and the captions before
// showSummary, because paintGrid builds accessible names from Label5's text.
FrmResults::FrmResults(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmResults"), 9720, 6240),
      app_(app),
      pool_(!app.files.BetPoolFilePath.isEmpty()) {
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not restore the status text on a plain hover.
    setMouseTracking(true);
    CreateResultControls();
    SetResultCaptions();
    CentreForm(this);

    // MarkPrizeLevels: the colours are set once; the counts follow every display and click.
    grid_ = MarkPrizeLevels(app_.lottery, app_.checks.NumbersToPlay);
    // Types 2, 3 and 4 need a pool check. firstDisplay relies on this: it asks for 3 in a pool
    // check and for 1 otherwise, and ShowDisplayType ignores a disabled type.
    for (int i = 1; i <= 5; ++i)
        SType[i]->setEnabled(pool_ || i == 1 || i == 5);
    Back1->setVisible(grid_.isKeno());
    Picture1->setVisible(!grid_.isKeno());
    // These labels are children of the window and not of Picture1, so hiding Picture1 doesn't take
    // them along. Back1 carries its own set for Keno.
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)})
        w->setVisible(!grid_.isKeno());
    showSummary();
    events_.arm();

    SetHourglass();
    // The delay lets the window paint before the list is filled. A type clicked in the meantime,
    // or a close, sets firstDone_, and the timer then does nothing; the context object cancels it
    // if the window is destroyed first.
    QTimer::singleShot(app_.services.clock->delay(250), this, [this] {
        if (!firstDone_)
            firstDisplay();
    });
}

void FrmResults::CreateResultControls() {
    Label6 = TwipsLabel(this, "Label6", 120, 90, 4200, 240);
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    PlaceTwips(Backgrnd, 120, 360, 4260, 1860);
    Backgrnd->setColumns(40, 1800, 50, 210);
    ImgResult = new QLabel(Backgrnd);
    ImgResult->setObjectName(QStringLiteral("ImgResult"));
    PlaceTwips(ImgResult, 3660, 90, 480, 480);

    // The Lotto and Powerball grid: the headings, the regular row and the extra row.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(Picture1, 4560, 360, 10 * kCellPitch, 900);
    for (int k = 0; k <= 9; ++k) {
        LbN[k] = TwipsLabel(Picture1, QStringLiteral("LbN_%1").arg(k), k * kCellPitch, 0, kCellWidth, kCellHeight,
                            LabelLook{.alignment = Qt::AlignCenter});
        LbN[k]->setText(QString::number(k));
        LbR[k] = MakeCell(Picture1, QStringLiteral("LbR_%1").arg(k), k * kCellPitch, 300);
        LbE[k] = MakeCell(Picture1, QStringLiteral("LbE_%1").arg(k), k * kCellPitch, 600);
    }
    Label5 = TwipsLabel(this, "Label5", 4560, 1290, 5040, 240);
    Label4 = TwipsLabel(this, QStringLiteral("Label4"), 4560, 1620, 270, 240, LabelLook{.alignment = Qt::AlignCenter});
    Label1 = TwipsLabel(this, "Label1", 4920, 1620, 4680, 240);
    Label3 = TwipsLabel(this, QStringLiteral("Label3"), 4560, 1920, 270, 240, LabelLook{.alignment = Qt::AlignCenter});
    Label2 = TwipsLabel(this, "Label2", 4920, 1920, 4680, 240);

    // The Keno grid covers the other one.
    Back1 = new QWidget(this);
    Back1->setObjectName(QStringLiteral("Back1"));
    PlaceTwips(Back1, 4560, 360, 5040, 1860);
    Back1->setAutoFillBackground(true);
    auto* picture2 = new QWidget(Back1);
    picture2->setObjectName(QStringLiteral("Picture2"));
    PlaceTwips(picture2, 0, 300, 11 * kCellPitch, kCellHeight);
    for (int k = 0; k <= 10; ++k) {
        LbK[k] = TwipsLabel(Back1, QStringLiteral("LbK_%1").arg(k), k * kCellPitch, 0, kCellWidth, kCellHeight,
                            LabelLook{.alignment = Qt::AlignCenter});
        LbK[k]->setText(QString::number(k));
        K[k] = MakeCell(picture2, QStringLiteral("K_%1").arg(k), k * kCellPitch, 0);
    }
    Label9 = TwipsLabel(Back1, QStringLiteral("Label9"), 0, 1260, 270, 240, LabelLook{.alignment = Qt::AlignCenter});
    Label7 = TwipsLabel(Back1, "Label7", 360, 1260, 4680, 240);
    Label10 = TwipsLabel(Back1, QStringLiteral("Label10"), 0, 1560, 270, 240, LabelLook{.alignment = Qt::AlignCenter});
    Label8 = TwipsLabel(Back1, "Label8", 360, 1560, 4680, 240);
    for (QLabel* sample : {Label4, Label9}) {
        sample->setText(QStringLiteral("X"));
        SetCellColours(sample, PrizeGridColour::OtherBack, PrizeGridColour::OtherText, true);
    }
    for (QLabel* sample : {Label3, Label10}) {
        sample->setText(QStringLiteral("X"));
        SetCellColours(sample, PrizeGridColour::PrizeBack, PrizeGridColour::PrizeText, true);
    }

    // The display types.
    Label11 = TwipsLabel(this, "Label11", 120, 2400, 5000, 240);
    auto* picture3 = new QWidget(this);
    picture3->setObjectName(QStringLiteral("Picture3"));
    PlaceTwips(picture3, 120, 2670, 5000, 390);
    // The array is used from 1 so that an index is also the DisplayType value; slot 0 stays null.
    // The buttons start disabled, and the constructor opens those that fit the check.
    for (int i = 1; i <= 5; ++i) {
        SType[i] = new QPushButton(picture3);
        SType[i]->setObjectName(QStringLiteral("SType_%1").arg(i));
        PlaceTwips(SType[i], (i - 1) * 1000, 0, 960, 375);
        SType[i]->setCursor(Qt::PointingHandCursor);
        SType[i]->setEnabled(false);
        SType[i]->setAutoDefault(false);
        connect(SType[i], &QPushButton::clicked, this, [this, i] { ShowDisplayType(i); });
    }

    LstResults = new QListView(this);
    LstResults->setObjectName(QStringLiteral("LstResults"));
    PlaceTwips(LstResults, 120, 3150, 5000, 2940);
    LstResults->setCursor(Qt::PointingHandCursor);
    LstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one line and reuse its size, so laying out a long list doesn't make
    // the text of every record.
    LstResults->setUniformItemSizes(true);
    model_ = new ResultListModel(this);
    LstResults->setModel(model_);
    // A line chosen with the mouse or reached with the arrow keys acts as a click; a click on the
    // line already chosen counts it again.
    connect(LstResults->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = LstResults->selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        // A mouse press on row 4 selects it, stores 4 and counts it; the click that follows finds
        // 4, sets -1 and stops, so the row isn't counted twice. A second click on row 4 changes no
        // selection, finds -1 and counts again.
        clickedRow_ = rows.first().row();
        LstResults_Click(clickedRow_);
    });
    connect(LstResults, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == clickedRow_) {
            clickedRow_ = -1;
            return;
        }
        LstResults_Click(index.row());
    });

    // Lies exactly over the list with a filled background. It is visible from the start, so the
    // empty list isn't seen, and ShowDisplayType hides it once the lines are in.
    Back = new QWidget(this);
    Back->setObjectName(QStringLiteral("Back"));
    PlaceTwips(Back, 120, 3150, 5000, 2940);
    Back->setAutoFillBackground(true);
    Label12 =
        TwipsLabel(Back, QStringLiteral("Label12"), 240, 1200, 4520, 300, LabelLook{.alignment = Qt::AlignCenter});

    ButtonRowLayout row;
    row.left = 5760;
    row.top = 4680;
    row.pitch = 945;
    commands_ = new PictureButtonRow(app_, this, row);
    connect(commands_, &PictureButtonRow::clicked, this, &FrmResults::Img_Click);

    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 1; i <= 5; ++i)
        chain(SType[i]);
    chain(LstResults);
}

void FrmResults::SetResultCaptions() {
    setWindowTitle(ResultsCaption(app_));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/check_stats.svg")));
    const QString lottery = app_.lottery.LotteryName;
    commands_->addButton(QStringLiteral(":/pictures/check_stats.svg"), LoadText(app_, 2055), LoadText(app_, 22058));
    commands_->addButton(QStringLiteral(":/pictures/check_details.svg"), LoadText(app_, 2056), LoadText(app_, 22059));
    commands_->addButton(QStringLiteral(":/pictures/command_print.svg"), LoadText(app_, 772),
                         LoadText(app_, pool_ ? 22060 : 22057) + lottery);
    commands_->addButton(QStringLiteral(":/pictures/check_money.svg"), LoadText(app_, 2057), LoadText(app_, 22061));
    commands_->setDefaultHint(LoadText(app_, 2051) + QStringLiteral("  { ") + lottery + QStringLiteral(" }"));
    // Continues the tab order that CreateResultControls ended at the list: the list leads to
    // button 0, button 0 to button 1, and so on. It has to come after the addButton calls, which
    // make the buttons.
    for (int i = 0; i < 4; ++i)
        setTabOrder(i == 0 ? static_cast<QWidget*>(LstResults) : commands_->button(i - 1), commands_->button(i));

    Label5->setText(LoadText(app_, app_.lottery.LotteryType == 3 ? 2069 : 2060));
    Label6->setText(LoadText(app_, 1108));
    Label11->setText(LoadText(app_, 2063));
    Label12->setText(LoadText(app_, 1452));
    Label1->setText(LoadText(app_, 2058));
    Label2->setText(LoadText(app_, 2059));
    Label7->setText(LoadText(app_, 2058));
    Label8->setText(LoadText(app_, 2059));
    // Slot 0 is padding to match the buttons' indexes from 1. The hints need a table since the
    // fifth number, 22062, doesn't follow the fourth; the captions are consecutive, from 2064 for
    // type 1 to 2068 for type 5.
    static const int hints[] = {0, 22051, 22052, 22053, 22054, 22062};
    for (int i = 1; i <= 5; ++i) {
        SType[i]->setText(LoadText(app_, 2063 + i));
        SType[i]->setToolTip(LoadText(app_, hints[i]));
        SType[i]->setAccessibleDescription(LoadText(app_, hints[i]));
        SType[i]->setProperty("hint", LoadText(app_, hints[i]));
        SType[i]->installEventFilter(this);
    }
    LstResults->setAccessibleName(LoadText(app_, 30320));
    Picture1->setAccessibleName(LoadText(app_, 30321));
    Back1->setAccessibleName(LoadText(app_, 30321));
    Backgrnd->setAccessibleName(Label6->text());
}

void FrmResults::showSummary() {
    const QList<ResultSummaryLine> summary = pool_ ? ShowPoolSummary(app_) : ShowSingleSummary(app_);
    QList<InfoPaneView::Line> lines;
    for (const ResultSummaryLine& line : summary) {
        InfoPaneView::Line painted;
        painted.label = LoadText(app_, line.label);
        painted.value = line.value;
        painted.valueColour = line.valueColour;
        painted.extraTop = line.extraTop;
        lines << painted;
    }
    Backgrnd->setLines(lines);
    const bool won = app_.checks.WinningDrawCount > 0;
    ImgResult->setPixmap(LoadPicture(won ? QStringLiteral(":/pictures/result_win.svg")
                                         : QStringLiteral(":/pictures/result_none.svg"),
                                     QSize(TwipsToPixels(480), TwipsToPixels(480))));
    // A range of a single draw names that draw at once: 57 to 57 gives 57, while 50 to 57 gives 0,
    // which Img_Click reads as no draw chosen.
    if (pool_)
        app_.checks.CheckedDrawRecord =
            app_.range.RangeFirstRecord >= app_.range.RangeLastRecord ? app_.range.RangeFirstRecord : 0;
    if (pool_)
        TotalByPlayer(grid_, app_.checks);
    else
        TotalByTicket(grid_, app_.checks);
    paintGrid();
}

// The grid's labels from the grid value: captions, the prize levels in black with white text,
// the others &H808080 with &HC0C0C0 text, the headings of prize columns in black.
void FrmResults::paintGrid() {
    const auto paintCell = [](QLabel* cell, const PrizeCell& value, const QString& name) {
        cell->setText(QString::number(value.count));
        SetCellColours(cell, PrizeGridColour::cellBack(value), PrizeGridColour::cellText(value), true);
        cell->setAccessibleName(name);
        cell->setAccessibleDescription(QString::number(value.count));
    };
    const auto paintHeading = [this](QLabel* heading, int k) {
        const bool marked = grid_.headingMarked(k);
        SetCellColours(heading, LookColor::Background,
                        marked ? PrizeGridColour::MarkedHeading : PrizeGridColour::OtherHeading, false);
    };
    if (grid_.isKeno()) {
        for (int k = 0; k <= 10; ++k) {
            paintCell(K[k], grid_.K[std::size_t(k)], QStringLiteral("K %1").arg(k));
            paintHeading(LbK[k], k);
        }
        return;
    }
    for (int k = 0; k <= 9; ++k) {
        paintCell(LbR[k], grid_.LbR[std::size_t(k)], QString::number(k));
        paintCell(LbE[k], grid_.LbE[std::size_t(k)], QString::number(k) + QStringLiteral(" + ") + Label5->text());
        paintHeading(LbN[k], k);
    }
}

void FrmResults::firstDisplay() {
    firstDone_ = true;
    ShowDisplayType(pool_ ? 3 : 1);
    SetDefaultPointer();
}

// The range test comes first, so SType is never read outside 1 to 5. A disabled type is refused
// here too, as firstDisplay and the Money command pass fixed numbers without looking at the
// button.
void FrmResults::ShowDisplayType(int i) {
    if (i < 1 || i > 5 || !SType[i]->isEnabled())
        return;
    firstDone_ = true;  // a type chosen before the first display stays chosen
    const auto quiet = events_.quiet();
    displayType_ = DisplayType(i);
    SetHourglass();
    Back->show();
    Back->raise();
    // A chosen display type forgets the chosen draw: the grid shows the whole check again, so the
    // money windows must never take it for one draw's wins.
    app_.checks.CheckedDrawRecord = 0;
    if (pool_)
        TotalByPlayer(grid_, app_.checks);
    else
        TotalByTicket(grid_, app_.checks);
    paintGrid();
    // Lets the cover and the recounted grid be painted before the fill keeps the thread busy.
    QCoreApplication::processEvents();
    clickedRow_ = -1;
    // The model points at list_, so it is detached before list_ is assigned; the view then can't
    // read a row of a list that is being replaced. Setting it again afterwards makes the view
    // count the new rows.
    model_->setList(nullptr);
    try {
        list_ = FillResultList(app_, displayType_);
        model_->setList(&list_);
    } catch (const RuntimeError& error) {
        // A failed fill ends with an empty list, and the lines below still uncover it and restore
        // the pointer.
        list_ = ResultList();
        model_->setList(nullptr);
        ShowErrorMessage(app_, 10096, error);
    }
    Back->hide();
    LstResults->setFocus();
    SetDefaultPointer();
}

// Rows outside list_ are dropped, which also covers a list left empty by a failed fill.
// SelectResultLine works on grid_ and returns the draw to remember and the status text; paintGrid
// must come after it to show the new counts.
void FrmResults::LstResults_Click(int line) {
    if (!events_.armed() || line < 0 || line >= list_.size())
        return;
    SetHourglass();
    app_.checks.CheckedDrawRecord = 0;
    const LineSelection selection = SelectResultLine(app_, list_, line, grid_);
    app_.checks.CheckedDrawRecord = selection.CheckedDrawRecord;
    app_.services.statusBar->setTips(selection.tip);
    paintGrid();
    SetDefaultPointer();
}

// A command that can't go on shows the first reason that applies and leaves. Print has no pool
// test, since a one-time check can be printed too.
void FrmResults::Img_Click(int index) {
    const auto refuse = [this](int message) { ShowMessage(app_, message); };
    const auto open = [this](const auto& key) {
        SetHourglass();
        QCoreApplication::processEvents();
        OpenWindow(app_, key);
        SetDefaultPointer();
    };
    const bool won = app_.checks.WinningDrawCount > 0;
    switch (index) {
    case Stats:
        if (!pool_)
            return refuse(10091);
        if (!won)
            return refuse(10092);
        // Advice, not a refusal: there is no return, so the window opens after the message.
        // Records 100 to 108 differ by 8 and bring it up; 100 to 109, ten records, don't.
        if (app_.range.RangeLastRecord - app_.range.RangeFirstRecord < 9)
            refuse(10099);
        return open(Windows::FrmPStats);
    case Details:
        if (!pool_)
            return refuse(10091);
        if (!won)
            return refuse(10092);
        return open(Windows::FrmPDetailed);
    case Print:
        if (!won)
            return refuse(10092);
        return open(Windows::FrmPrintResults);
    case Money: {
        if (!pool_)
            return refuse(10091);
        // Without a chosen draw there are no single draw's wins to hand over. Type 5 is shown so
        // that the user can choose a line and press Money again.
        if (app_.checks.CheckedDrawRecord == 0) {
            refuse(10100);
            ShowDisplayType(5);
            return;
        }
        app_.files.GameFilePath.clear();
        SetHourglass();
        QCoreApplication::processEvents();
        const std::optional<ChainRequest> asked =
            OpenWindow(app_, Windows::FrmWager, MoneyHandOver{grid_, app_.checks.CheckedDrawRecord});
        SetDefaultPointer();
        // The money window closed asking for the pool's editor: this window closes too and
        // passes the request down.
        if (asked && *asked == ChainRequest::EditPool) {
            // Stored before the window closes, so windowResult has the answer as soon as the
            // caller gets control back.
            request_ = *asked;
            reject();
        }
        return;
    }
    default:
        return;
    }
}

// The hint of a display type goes into the status box while the mouse is over its button.
bool FrmResults::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        // Widgets without the property give an invalid variant and leave the status box alone. The
        // event is passed on in either case, so the buttons' own hover handling isn't cut off.
        const QVariant hint = watched->property("hint");
        if (hint.isValid())
            app_.services.statusBar->setTips(hint.toString());
    }
    return FixedWindow::eventFilter(watched, event);
}

// Closing before the first display must keep the waiting timer from filling the list, and must
// undo the hourglass set by the constructor, which firstDisplay would otherwise have done.
void FrmResults::reject() {
    firstDone_ = true;
    SetDefaultPointer();
    FixedWindow::reject();
}

// Over the window itself: no button looks hovered, and the status box shows the window's text.
void FrmResults::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    app_.services.statusBar->setTips(LoadText(app_, 2051) + QStringLiteral("  { ") + app_.lottery.LotteryName + QStringLiteral(" }"));
    FixedWindow::mouseMoveEvent(event);
}
