/*
 * Shows the recorded draws in a list, opens the chosen record in number boxes and writes
 * corrections, new dates and deletions back to the database file. FillEditList reads the draws
 * into the model and then selects the last line, which makes listClick load that record. The
 * commands work on selectedRecord_, where 0 means that no draw is chosen, and on the EntryDrawDate
 * kept in the application state. Handlers of the list and boxes act only while events_ is armed,
 * so code that changes widgets itself disarms or quiets it first. The filling_ and busy_ flags
 * keep commands and closing out while work is running.
 */
#include "databases/ui/FrmEditEntry.h"

#include "core/file_services.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "databases/database_windows.h"
#include "databases/draw_write.h"
#include "databases/lottery_style.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QAbstractTableModel>
#include <QHash>
#include <QTreeView>

namespace {

const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");

struct Command {
    int caption;
    int hint;
    const char* picture;
};
// The entries stand in the order of the enum below, because the constructor adds the buttons in
// this order and Img_Click receives the position as its index.
constexpr Command kCommands[] = {
    {Txt(772), Txt(21452), ":/pictures/command_print.svg"}, {Txt(771), Txt(21453), ":/pictures/command_delete.svg"},
    {Txt(1265), Txt(21454), ":/pictures/date_calendar.svg"}, {Txt(1459), Txt(21455), ":/pictures/status_update.svg"},
};
enum { Print, Delete, Date, Update };

// The groups of boxes: name, count, place of the first box (twips), boxes to a row, heading.
struct BoxGroup {
    const char* name;
    int count;
    int top;
    int heading;
};
// Indexed by FrmEditEntry::Group, so the order must stay Reg1, Extra1, Reg2, Extra2. The counts
// are also the upper bounds for the boxes a record can open.
constexpr BoxGroup kGroups[] = {
    {"NReg1", 30, 495, Txt(1455)}, {"NExtra1", 6, 1980, Txt(1457)},
    {"NReg2", 9, 2835, Txt(1456)}, {"NExtra2", 6, 3735, Txt(1458)},
};

// Window events run at most this long apart while the list is filled.
constexpr int kFillEventBudgetMs = 50;

// Pads with a zero on the left: 7 becomes "07", 12 stays "12".
QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace

// The lines of the list, made from the decoded draws only when the view shows them.
class EditListModel : public QAbstractTableModel {
public:
    EditListModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The whole content is swapped inside a model reset, so the view drops its current line. The
    // replacement dates are keyed by row and must go too, or they would appear on other draws
    // after the refill.
    void setDraws(std::vector<DecodedDraw> draws, int lotteryType, const QString& datePattern) {
        beginResetModel();
        draws_ = std::move(draws);
        lotteryType_ = lotteryType;
        datePattern_ = datePattern;
        dates_.clear();
        endResetModel();
    }
    // A date shown in place of the one of the file, until the next fill.
    void setDateText(int row, const QString& text) {
        dates_.insert(row, text);
        emit dataChanged(index(row, 0), index(row, 0));
    }
    // A row outside the list, such as the -1 of an invalid index, gives record 0, the same value
    // that means no draw is chosen. The sign is tested before the cast to an unsigned size.
    int recordOf(int row) const { return row >= 0 && std::size_t(row) < draws_.size() ? draws_[std::size_t(row)].record : 0; }
    bool secondDraw(int row) const { return row >= 0 && std::size_t(row) < draws_.size() && draws_[std::size_t(row)].drawIndex == 1; }

    // A valid parent has no rows or columns, which keeps the tree view a flat table.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(draws_.size()); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || std::size_t(index.row()) >= draws_.size())
            return QVariant();
        if (role == Qt::UserRole)
            return recordOf(index.row());
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return QVariant();
        // A replacement date wins over the one decoded from the file; the numbers column never
        // looks at it.
        if (index.column() == 0 && dates_.contains(index.row()))
            return dates_.value(index.row());
        const EditListLine line = EditListLineOf(draws_, std::size_t(index.row()), lotteryType_, datePattern_);
        return index.column() == 0 ? line.date : line.numbers;
    }

private:
    std::vector<DecodedDraw> draws_;
    int lotteryType_ = 2;
    QString datePattern_;
    QHash<int, QString> dates_;
};

FrmEditEntry::FrmEditEntry(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmEditEntry"), 8400, 5520),
      app_(app) {
    // Without tracking, mouseMoveEvent would come only while a button is held, and the hint and
    // button look would not be reset on a plain move.
    setMouseTracking(true);

    auto* label2 = TwipsLabel(this, "Label2", 180, 150, 4230, 240, LookColor::DarkRed);
    label2->setText(LoadText(app_, 1108));
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setAccessibleName(label2->text());
    Backgrnd->setColumns(80, 2000, 90, 250);
    PlaceTwips(Backgrnd, 180, 405, 4230, 1815);
    Backgrnd->installEventFilter(this);

    auto* label1 = TwipsLabel(this, "Label1", 180, 2580, 2800, 240, LookColor::DarkRed);
    label1->setText(LoadText(app_, 1454));
    LbStatus = TwipsLabel(this, "LbStatus", 3000, 2580, 1395, 240, LookColor::DarkRed);
    LbStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbStatus->hide();

    LstEdit = new QTreeView(this);
    LstEdit->setObjectName(QStringLiteral("LstEdit"));
    PlaceTwips(LstEdit, 180, 2835, 4215, 2580);
    listModel_ = new EditListModel(this);
    LstEdit->setModel(listModel_);
    LstEdit->setHeaderHidden(true);
    LstEdit->setRootIsDecorated(false);
    LstEdit->setItemsExpandable(false);
    LstEdit->setAllColumnsShowFocus(true);
    LstEdit->setUniformRowHeights(true);
    LstEdit->setSelectionMode(QAbstractItemView::SingleSelection);
    LstEdit->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstEdit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstEdit->setCursor(Qt::PointingHandCursor);
    LstEdit->setMouseTracking(true);
    LstEdit->setAccessibleName(label1->text());
    QFont listFont = LstEdit->font();
    listFont.setPointSizeF(qMin(listFont.pointSizeF(), 8.25));
    LstEdit->setFont(listFont);
    // The date column's width; the numbers of a Keno draw may run past the list's width.
    LstEdit->setColumnWidth(0, TwipsToPixels(1050));
    // A Keno line gets a fixed width of 22 times "00 ", that is 66 characters, and the last column
    // no longer stretches. The list can then scroll sideways instead of cutting the numbers off.
    if (app_.lottery.LotteryType == 1) {
        LstEdit->header()->setStretchLastSection(false);
        LstEdit->setColumnWidth(1, QFontMetrics(listFont).horizontalAdvance(QStringLiteral("00 ").repeated(22)));
    }
    // A scrolling view receives keys and focus itself but mouse events on its viewport, so both
    // are watched.
    LstEdit->installEventFilter(this);
    LstEdit->viewport()->installEventFilter(this);
    label1->setBuddy(LstEdit);
    // Moving through the list by key or mouse loads the record here, and so does setCurrentIndex
    // while the guard is armed. A model reset can report an invalid current line, which is
    // ignored.
    connect(LstEdit->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (events_.armed() && current.isValid())
            listClick(current.row());
    });

    // The cover has exactly the place and size of the list and is raised over it during a fill.
    HideLst = new QFrame(this);
    HideLst->setObjectName(QStringLiteral("HideLst"));
    PlaceTwips(HideLst, 180, 2835, 4215, 2580);
    HideLst->setFrameShape(QFrame::Box);
    HideLst->setAutoFillBackground(true);
    auto* label3 = new QLabel(HideLst);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(HideLst->rect());
    label3->setText(LoadText(app_, 1452));
    HideLst->hide();

    CreateEditNumberBoxes();

    ButtonRowLayout row;
    row.left = 4920;
    row.top = 4440;
    row.pitch = 855;
    row.captionTop = 600;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    // The default hint names the loaded lottery, as the window title does.
    commands_->setDefaultHint(LoadText(app_, 1460) + app_.lottery.LotteryName);
    connect(commands_, &PictureButtonRow::clicked, this, &FrmEditEntry::Img_Click);

    // Tab: the list, the open boxes in the order the focus moves through them, the commands.
    QWidget* previous = LstEdit;
    // The chain runs through the boxes in group order, Reg1 to Extra2. Closed boxes are in it as
    // well, but a disabled widget is skipped by Tab.
    for (const QList<QLineEdit*>& group : boxes_)
        for (QLineEdit* box : group) {
            setTabOrder(previous, box);
            previous = box;
        }
    for (int i = Print; i <= Update; ++i) {
        setTabOrder(previous, commands_->button(i));
        previous = commands_->button(i);
    }

    setWindowTitle(LoadText(app_, 1460) + app_.lottery.LotteryName);
    setWindowIcon(QIcon(kProgramPicture));
    CentreForm(this);
    selectedRecord_ = 0;
    // From here on the handlers may run. The list is still empty at this point; showEvent starts
    // the first fill.
    events_.arm();
    ShowEditInfo();
    ClearNumberBoxes();
}

void FrmEditEntry::CreateEditNumberBoxes() {
    const bool keno = app_.lottery.LotteryType == 1;
    // One validator serves all the boxes. It accepts an empty text, so a box can be cleared while
    // it is being corrected.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this);
    for (int group = Reg1; group <= Extra2; ++group) {
        const BoxGroup& g = kGroups[group];
        headings_[group] = TwipsLabel(this, QStringLiteral("Label%1").arg(group + 4).toLatin1().constData(), 4770,
                                       g.top - 255, 3600, 240);
        headings_[group]->setText(LoadText(app_, g.heading));
        for (int i = 0; i < g.count; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(g.name)).arg(i + 1));
            // Ten boxes make a row. Box 13 of NReg1 has i = 12, so it stands in column 2 of row 1:
            // left 4770 + 720 = 5490, top 495 + 315 = 810 twips.
            PlaceTwips(box, 4770 + 360 * (i % 10), g.top + 315 * (i / 10), 330, 285);
            box->setMaxLength(2);
            box->setAlignment(Qt::AlignCenter);
            box->setValidator(digits);
            box->setContextMenuPolicy(Qt::NoContextMenu);
            box->setAcceptDrops(false);
            box->setInputMethodHints(Qt::ImhDigitsOnly);
            // A closed box is grey.
            QPalette closed = box->palette();
            closed.setColor(QPalette::Disabled, QPalette::Base, ColorFromBgr(LookColor::DarkGrey));
            box->setPalette(closed);
            box->setAccessibleName(QStringLiteral("%1 %2").arg(headings_[group]->text()).arg(i + 1));
            box->installEventFilter(this);
            // The boxes past the ninth of the first draw serve only Keno.
            box->setVisible(group != Reg1 || i < 9 || keno);
            // textEdited comes from the user's edits and not from setText, so loading a record
            // does not move the focus. The handlers count boxes from 1, hence i + 1.
            connect(box, &QLineEdit::textEdited, this, [this, group, i] { boxTyped(group, i + 1); });
            boxes_[group] << box;
        }
    }
}

// ---- The information pane and the list ---------------------------------------------------------

void FrmEditEntry::ShowEditInfo() {
    const LoadedLottery& lottery = app_.lottery;
    // An empty database has no first or last date to format, so both lines show the text for none
    // and the count shows 0.
    const bool draws = lottery.LastRecord >= FirstDrawRecord;
    const QString none = LoadText(app_, 751);
    const auto date = [this](const PackedText& code) { return LongDrawDate(app_, code); };
    const quint32 blue = LookColor::DarkBlue;
    // The number of draws is LastRecord less 9: a LastRecord of 109 shows 100. The last line
    // follows selectedRecord_, so this method must run again after each change of the selection or
    // its date.
    Backgrnd->setLines({
        {LoadText(app_, 758), lottery.CountryName, blue},
        {LoadText(app_, 759), lottery.StateName, blue},
        {LoadText(app_, 760), lottery.LotteryName, blue},
        {LoadText(app_, 763), draws ? date(lottery.FirstDrawDate) : none, blue},
        {LoadText(app_, 764), draws ? date(lottery.LastDrawDate) : none, blue},
        {LoadText(app_, 762), draws ? FormatNumber(lottery.LastRecord - 9, QStringLiteral("###,###")) : QStringLiteral("0"), blue},
        {LoadText(app_, 1451), selectedRecord_ ? selectedDateText_ : LoadText(app_, 911), LookColor::DarkRed},
    });
}

void FrmEditEntry::ClearNumberBoxes() {
    // Disabling a box that holds the focus can send it a FocusOut; the guard keeps boxLeft from
    // acting on it.
    const auto quiet = events_.quiet();
    for (const QList<QLineEdit*>& group : boxes_)
        for (QLineEdit* box : group) {
            box->clear();
            // Disabled is what marks a box as closed: openBoxTexts collects just the enabled ones,
            // and listClick enables as many as the record needs.
            box->setEnabled(false);
        }
}

void FrmEditEntry::FillEditList() {
    SetHourglass();
    QCoreApplication::processEvents();
    // Emptying and refilling the model changes the current line. The guard stays down until the
    // new list is complete, so that no record is loaded halfway.
    events_.disarm();
    // Set before the events are processed below, because a click or close request handled there
    // must find the window marked as filling.
    filling_ = true;
    // Also set here, so that a fill called before the window is first shown is not repeated by
    // showEvent.
    filledOnce_ = true;
    // Input is blocked while the list is read: the window takes no keys or clicks, and its close
    // box waits for the end of the fill.
    setEnabled(false);
    LbStatus->setText(QString());
    LbStatus->show();
    HideLst->show();
    HideLst->raise();
    ClearNumberBoxes();
    // The old lines are removed before reading starts, and the selection with them, since record
    // numbers may have changed after a deletion.
    listModel_->setDraws({}, app_.lottery.LotteryType, app_.settings.DatePattern);
    selectedRecord_ = 0;
    ShowEditInfo();
    QCoreApplication::processEvents();

    std::vector<DecodedDraw> draws;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    try {
        ReadEditListDraws(*app_.services.fileSystem, app_.lottery, app_.lottery.DatabasePath, draws, [&](int done, int total) {
            // The callback returns at once until 50 ms have passed, so that a long file is not
            // slowed by repainting for each report.
            if (sinceEvents.elapsed() < kFillEventBudgetMs)
                return;
            // A total of 0 counts as complete, which avoids a division by zero. With 30 of 120
            // done the value is 0.25, shown as 25 %.
            LbStatus->setText(FormatNumber(total ? double(done) / total : 1.0, QStringLiteral("00 %")));
            QCoreApplication::processEvents();
            sinceEvents.restart();
        });
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        // Draws read before the failure are dropped: the list is either whole or empty.
        draws.clear();
    }
    listModel_->setDraws(std::move(draws), app_.lottery.LotteryType, app_.settings.DatePattern);

    LbStatus->hide();
    HideLst->hide();
    setEnabled(true);
    filling_ = false;
    // This must come before setCurrentIndex below: the change of line then reaches listClick,
    // which opens the last draw in the boxes. Armed later, the line would be marked but its boxes
    // would stay closed.
    events_.arm();
    if (const int rows = listModel_->rowCount(); rows > 0) {
        const QModelIndex last = listModel_->index(rows - 1, 0);
        LstEdit->setCurrentIndex(last);
        LstEdit->scrollTo(last);
    }
    ShowEditInfo();
    SetDefaultPointer();
}

void FrmEditEntry::listClick(int row) {
    SetHourglass();
    // The boxes are filled and opened by code here, so their handlers stay off until the end. Both
    // the normal and the failing path reach the arm() below.
    events_.disarm();
    const int record = listModel_->recordOf(row);
    // The boxes are closed before the file is read, so a failed read does not leave the numbers of
    // the previous draw on show.
    ClearNumberBoxes();
    try {
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        const DatabaseRecord chosen = file.readRecord(record);
        file.close();
        // Taken over only once the record has been read. EntryDrawDate is replaced at the same
        // time, which discards a date picked for another draw but not yet written.
        selectedRecord_ = record;
        app_.lottery.EntryDrawDate = chosen.DrawDate;
        // A date that cannot be formatted is shown as question marks and does not stop the draw
        // from being opened; the inner handler keeps it away from the outer one.
        try {
            selectedDateText_ = FormatPackedDate(chosen.DrawDate, app_.settings.DatePattern);
        } catch (const RuntimeError&) {
            selectedDateText_ = QStringLiteral("??");
        }
        // These counts decide how many boxes open, and later where the focus moves and which
        // groups UpdateDraw checks.
        counts_ = CountDrawParts(chosen.Content, app_.lottery.LotteryType);
        const bool keno = app_.lottery.LotteryType == 1;
        // Each number takes one byte. A negative result from NumberOfCode leaves the box empty but
        // open, so a number can still be typed there. The loop stops at the number of boxes even
        // if the count is higher.
        const auto open = [&](int group, const QByteArray& packed, int count) {
            for (int i = 0; i < count && i < boxes_[group].size(); ++i) {
                const int n = NumberOfCode(packed.at(i));
                boxes_[group][i]->setText(n < 0 ? QString() : TwoDigits(n));
                boxes_[group][i]->setEnabled(true);
            }
        };
        // A Keno record is one run of numbers in the first group. The others are split by fixed
        // places: bytes 0 to 8 regular, 9 to 14 extra, then 15 to 23 and 24 to 29 for the second
        // draw.
        if (keno) {
            open(Reg1, chosen.Content, counts_.reg1);
        } else {
            open(Reg1, chosen.Content.mid(0, 9), counts_.reg1);
            open(Extra1, chosen.Content.mid(9, 6), counts_.extra1);
            if (counts_.reg2 > 0) {
                open(Reg2, chosen.Content.mid(15, 9), counts_.reg2);
                open(Extra2, chosen.Content.mid(24, 6), counts_.extra2);
            }
        }
    } catch (const RuntimeError& error) {
        // With 0 here, Delete, Date and Update answer with a message instead of touching a record
        // that could not be read.
        selectedRecord_ = 0;
        ShowErrorMessage(app_, 10025, error);
    }
    ShowEditInfo();
    events_.arm();
    SetDefaultPointer();
}

// ---- The number boxes --------------------------------------------------------------------------

void FrmEditEntry::boxTyped(int group, int index) {
    if (!events_.armed())
        return;
    // One digit may still be followed by another, so only a full box moves the focus.
    if (box(group, index)->text().size() == 2)
        moveFocusOn(group, index);
}

// The focus moves on when a box holds two digits: to the next open box of its group, then on to
// the next group that the record holds, or to the list.
void FrmEditEntry::moveFocusOn(int group, int index) {
    // In the order of Group, so that the group number serves as index.
    const int open[4] = {counts_.reg1, counts_.extra1, counts_.reg2, counts_.extra2};
    // The index counts from 1, so it is below the count while another open box follows. With six
    // open boxes, box 3 passes the focus to box 4, and box 6 goes on to the switch.
    if (index < open[group] && index < boxes_[group].size()) {
        box(group, index + 1)->setFocus();
        return;
    }
    switch (group) {
    case Reg1:
        if (open[Extra1] > 0)
            box(Extra1, 1)->setFocus();
        break;
    case Extra1:
        if (open[Reg2] > 0)
            box(Reg2, 1)->setFocus();
        else
            LstEdit->setFocus();
        break;
    case Reg2:
        if (open[Extra2] > 0)
            box(Extra2, 1)->setFocus();
        break;
    case Extra2: LstEdit->setFocus(); break;
    default: break;
    }
}

// Leaving a box writes its number with two digits; for the extra boxes the rewrite counts as
// typing, so a box completed this way moves the focus on.
void FrmEditEntry::boxLeft(int group, int index) {
    QLineEdit* left = box(group, index);
    const QString text = left->text();
    // Empty boxes and those with two digits are left as they are; "7" becomes "07".
    if (text.size() != 1)
        return;
    const QString rewritten = TwoDigits(text.toInt());
    if (group == Reg1 || group == Reg2) {
        const auto quiet = events_.quiet();
        left->setText(rewritten);
    } else {
        left->setText(rewritten);
        // setText emits no textEdited, so the handler is called directly. The text now has two
        // characters, which satisfies its test.
        boxTyped(group, index);
    }
}

// Digits, Backspace and the keys that type nothing pass; any other character is refused.
bool FrmEditEntry::keyOfABox(QLineEdit*, QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste))
        return false;  // the validator lets only digits in
    const QString text = event->text();
    // Arrow keys and Shift bring no text, and Backspace brings a control character, so these go on
    // to the box.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return false;
    if (events_.armed())
        ShowMessage(app_, 10021);
    // The key is swallowed even when the guard is down; only the message depends on it. The event
    // filter hands this result on.
    return true;
}

QStringList FrmEditEntry::openBoxTexts(int group) const {
    QStringList texts;
    // Empty open boxes are included. Boxes open from the first one without gaps, so a position in
    // this list is also the position in the group, which refuse relies on.
    for (QLineEdit* b : boxes_[group])
        if (b->isEnabled())
            texts << b->text();
    return texts;
}

void FrmEditEntry::writeBoxes(int group, const QList<int>& numbers) {
    // Writes the checked numbers back with two digits, without starting the handlers.
    const auto quiet = events_.quiet();
    for (int i = 0; i < numbers.size() && i < boxes_[group].size(); ++i)
        boxes_[group][i]->setText(TwoDigits(numbers.at(i)));
}

// Shows why a group was refused and puts the focus on the box concerned; true when refused.
bool FrmEditEntry::refuse(int group, const std::optional<BoxRefusal>& refusal) {
    if (!refusal)
        return false;
    // This message alone carries the permitted range, so its limits are put into the text.
    if (refusal->message == 10023)
        ShowMessage(app_, 10023,
                    {.inBar = QString::number(refusal->lowest), .after = QString::number(refusal->highest)});
    else
        ShowMessage(app_, refusal->message);
    // The refusal counts boxes from 0 and box() from 1. An index outside the group gives a null
    // pointer, and then the focus stays where it is.
    if (QLineEdit* b = box(group, refusal->box + 1)) {
        b->setFocus();
        b->selectAll();
    }
    return true;
}

// ---- The commands ------------------------------------------------------------------------------

void FrmEditEntry::Img_Click(int index) {
    // Commands open message boxes and other windows, whose event loops could deliver a second
    // click. The flag turns that click away, and reject and closeEvent test it too.
    if (filling_ || busy_)
        return;
    busy_ = true;
    switch (index) {
    case Print: print(); break;
    case Delete: DeleteDraw(); break;
    case Date: ChangeDrawDate(); break;
    case Update: UpdateDraw(); break;
    default: break;
    }
    busy_ = false;
}

void FrmEditEntry::print() {
    if (app_.lottery.LastRecord <= HeaderRecordCount) {
        ShowMessage(app_, 10019);
        return;
    }
    SetHourglass();
    OpenWindow(app_, Windows::FrmPrintData, app_.lottery.DatabasePath);
    SetDefaultPointer();
}

void FrmEditEntry::DeleteDraw() {
    if (selectedRecord_ == 0) {
        ShowMessage(app_, 10051);
        return;
    }
    // The second button is the default, so pressing Enter at once does not delete.
    const int answer = ShowMessage(app_, 10052,
                                   {.inBar = selectedDateText_, .buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    if (answer != MsgBox::YesPressed) {
        // After a refusal the selection is kept and the focus returns to the first number, if that
        // box is open.
        if (box(Reg1, 1)->isEnabled())
            box(Reg1, 1)->setFocus();
        return;
    }
    const QString path = app_.lottery.DatabasePath;
    bool done = RewriteWithStandby(app_, path, [&] { DeleteFileEntry(app_, selectedRecord_, EntryKind::Database); });
    if (done) {
        try {
            // The header is read again so that the last record and the dates shown match the
            // shortened file.
            ReloadLottery(app_);
        } catch (const RuntimeError& error) {
            // The file was changed whole: no copy was put back.
            ShowChangeFailure(app_, error, path, false);
            done = false;
        }
    }
    if (!done) {
        // After a failure the header is read once more from whatever the file now holds. A further
        // error is ignored here, and the list is filled again either way.
        try {
            ReloadLottery(app_);
        } catch (const RuntimeError&) {
        }
        SetDefaultPointer();
    }
    FillEditList();
}

void FrmEditEntry::ChangeDrawDate() {
    if (selectedRecord_ == 0) {
        ShowMessage(app_, 10053);
        return;
    }
    SetHourglass();
    const std::optional<PickedDate> picked = OpenWindow(app_, Windows::FrmDate, PickerMode::Edit);
    SetDefaultPointer();
    if (picked) {
        app_.lottery.EntryDrawDate = picked->EntryDrawDate;
        // Requests add up: a later pick that asks for no resort does not cancel an earlier one.
        resortRequested_ = resortRequested_ || picked->ResortRequested;
    }
    // The first line of the chosen draw shows the date now chosen; the file waits for Update.
    try {
        selectedDateText_ = FormatPackedDate(app_.lottery.EntryDrawDate, app_.settings.DatePattern);
    } catch (const RuntimeError&) {
        selectedDateText_ = QStringLiteral("??");
    }
    int row = LstEdit->currentIndex().row();
    // The second draw of a record has its own line, but the date belongs on the first. If rows 20
    // and 21 share a record and 21 is current, row 20 is used; the record is then compared with
    // the selected one before anything is changed.
    if (listModel_->secondDraw(row))
        --row;
    if (row >= 0 && listModel_->recordOf(row) == selectedRecord_) {
        // Without the guard, setCurrentIndex could start listClick, which would read the record
        // again and replace the new date with the one in the file.
        const auto quiet = events_.quiet();
        listModel_->setDateText(row, selectedDateText_);
        LstEdit->setCurrentIndex(listModel_->index(row, 0));
    }
    ShowEditInfo();
}

void FrmEditEntry::UpdateDraw() {
    if (selectedRecord_ == 0) {
        ShowMessage(app_, 10053);
        return;
    }
    const LoadedLottery& lottery = app_.lottery;
    const bool keno = lottery.LotteryType == 1;
    DrawGroups draw;
    QList<int> reg1, extra1, reg2, extra2;
    // The check fills reg1 and returns a refusal or nothing. The groups are checked in order and
    // the first refusal ends the command before the file is touched, though groups already passed
    // have been rewritten in their boxes.
    if (refuse(Reg1, CheckRegularBoxes(openBoxTexts(Reg1), lottery.HighestNumber, reg1)))
        return;
    writeBoxes(Reg1, reg1);
    draw.Draw1Numbers = PackedGroup(reg1);
    if (!keno && counts_.extra1 > 0) {
        // The extra numbers are checked together with the regular numbers of the same draw, so
        // reg1 must be filled first.
        if (refuse(Extra1, CheckExtraBoxes(openBoxTexts(Extra1), reg1, lottery.LotteryType, lottery.HighestNumber,
                                           lottery.PowerballLowest, lottery.PowerballHighest, extra1)))
            return;
        writeBoxes(Extra1, extra1);
        draw.Draw1Extras = PackedGroup(extra1);
    }
    // The second draw is checked only if the record holds one, and against its own regular
    // numbers.
    if (!keno && counts_.reg2 > 0) {
        if (refuse(Reg2, CheckRegularBoxes(openBoxTexts(Reg2), lottery.HighestNumber, reg2)))
            return;
        writeBoxes(Reg2, reg2);
        draw.Draw2Numbers = PackedGroup(reg2);
        if (counts_.extra2 > 0) {
            if (refuse(Extra2, CheckExtraBoxes(openBoxTexts(Extra2), reg2, lottery.LotteryType, lottery.HighestNumber,
                                               lottery.PowerballLowest, lottery.PowerballHighest, extra2)))
                return;
            writeBoxes(Extra2, extra2);
            draw.Draw2Extras = PackedGroup(extra2);
        }
    }

    bool confirmed = true;
    if (app_.settings.UpdateWarning) {
        const std::optional<PreviewAnswer> answer =
            OpenWindow(app_, Windows::FrmShowUpdate, DrawPreview{draw, app_.lottery.EntryDrawDate});
        // A preview closed without an answer counts as no. Boxes and date then stay as they are,
        // and nothing is written.
        confirmed = answer && answer->PreviewConfirmed;
    }
    if (!confirmed)
        return;

    const QByteArray content = JoinDrawGroups(draw, app_.lottery.LotteryType);
    // The resort request is cleared only when the write succeeded; after a failure it stays for
    // the next Update.
    if (WriteDrawUnderStandby(app_, resortRequested_, [&] {
            RewriteDrawRecord(*app_.services.fileSystem, app_.lottery.DatabasePath, selectedRecord_, content,
                              app_.lottery.EntryDrawDate);
        }))
        resortRequested_ = false;
    // Runs after success and failure alike, so the list shows what the file now holds.
    FillEditList();
}

// ---- Events ------------------------------------------------------------------------------------

void FrmEditEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    if (!filledOnce_) {
        // Set before the timer fires, so that showing the window again within the delay does not
        // start a second fill.
        filledOnce_ = true;
        QTimer::singleShot(app_.services.clock->delay(500), this, &FrmEditEntry::FillEditList);
    }
}

void FrmEditEntry::reject() {
    // Escape arrives here rather than at closeEvent, so the same test is needed in both.
    if (filling_ || busy_)
        return;
    selectedRecord_ = 0;
    QDialog::reject();
}

void FrmEditEntry::closeEvent(QCloseEvent* event) {
    if (filling_ || busy_) {
        event->ignore();
        return;
    }
    selectedRecord_ = 0;
    QDialog::closeEvent(event);
}

void FrmEditEntry::mouseMoveEvent(QMouseEvent* event) {
    // The status bar is optional and is tested before use.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 1460) + app_.lottery.LotteryName);
    commands_->resetLook();
    QDialog::mouseMoveEvent(event);
}

bool FrmEditEntry::eventFilter(QObject* watched, QEvent* event) {
    if (auto* b = qobject_cast<QLineEdit*>(watched)) {
        for (int group = Reg1; group <= Extra2; ++group) {
            const int at = int(boxes_[group].indexOf(b));
            if (at < 0)
                continue;
            // The result is returned at once: true keeps a refused key from reaching the box.
            if (event->type() == QEvent::KeyPress)
                return keyOfABox(b, static_cast<QKeyEvent*>(event));
            if (event->type() == QEvent::FocusIn) {
                // At once for the keys, and again once a click that gave the focus has placed
                // its cursor.
                b->selectAll();
                QTimer::singleShot(0, b, &QLineEdit::selectAll);
            }
            // The position found counts from 0, while boxLeft counts from 1. With the guard down,
            // as during a fill, leaving a box changes nothing.
            if (event->type() == QEvent::FocusOut && events_.armed())
                boxLeft(group, at + 1);
            break;
        }
    }
    // The pane covers part of the window and takes the mouse moves there, so the button look is
    // reset from here too.
    if (watched == Backgrnd && event->type() == QEvent::MouseMove)
        commands_->resetLook();
    if ((watched == LstEdit || watched == LstEdit->viewport()) &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        commands_->resetLook();
        if (app_.services.statusBar)
            app_.services.statusBar->setTips(LoadText(app_, 21451));
    }
    return QDialog::eventFilter(watched, event);
}
