/*
 * Lays out the detailed winnings window from measured text widths, then fills its list a moment
 * later. The constructor works in twips and leaves Back covering the empty list; a single-shot
 * timer then calls fillList, which stores the lines in list_ and lends them to DetailedModel. The
 * model makes each cell's text on request, and a chosen line goes through LstResults_Click to the
 * status box.
 */
#include "checks/ui/FrmPDetailed.h"

#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTimer>
#include <QTreeView>

// The lines of the detailed winnings: the date (first line of a draw), the player, then a cell per
// prize level; each made when the view asks for it.
class DetailedModel : public QAbstractTableModel {
public:
    DetailedModel(const AppState& app, QObject* parent) : QAbstractTableModel(parent), app_(app) {}
    // The model borrows the list and never copies it, so the list must stay alive until another
    // pointer or nullptr is set. The reset makes the view drop its indexes and row count of the
    // former list.
    void setList(const DetailedList* list) {
        beginResetModel();
        list_ = list;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A valid parent has no rows, because a table's cells have no children; before the list is
        // set there are none at all.
        return parent.isValid() || !list_ ? 0 : list_->size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !list_ ? 0 : 2 + int(list_->columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!list_ || !index.isValid())
            return {};
        const int row = index.row(), column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            // Only the first line of a draw carries the date, so further winners of that draw show
            // a blank cell under it.
            if (column == 0)
                return list_->firstOfDraw(row) ? DetailedDateText(app_, *list_, row) : QString();
            // Players count from 1 and PlayerNames from 0; value() gives an empty text for a
            // number outside the list.
            if (column == 1)
                return app_.pool.PlayerNames.value(list_->rows[std::size_t(row)].player - 1);
            // The first two columns are date and player, so view column 2 is prize level cell 0.
            return list_->cells(app_.checks, row).value(column - 2);
        // Both roles describe the whole line, whichever of its cells is asked for.
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return DetailedLineText(app_, *list_, row);
        case Qt::TextAlignmentRole:
            return column >= 2 ? QVariant(int(Qt::AlignCenter)) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
        }
    }

private:
    const AppState& app_;
    const DetailedList* list_ = nullptr;
};

namespace {

// These measures are in twips and become pixels only when a widget is placed or a column width is
// set.
constexpr int kListLeft = 120;
constexpr int kDateWidth = 1300;
constexpr int kLevelsLeft = 2835;  // the first level column, in the window, for names that fit the design
constexpr int kLevelPitch = 405;
constexpr int kHeadingTop = 540;
constexpr int kListTop = 840;
constexpr int kListHeight = 4200;
// The window for the fourteen level columns of the design; it widens for more, or for long names.
constexpr int kLeastWidth = kLevelsLeft + 14 * kLevelPitch + 360;
constexpr int kHeight = kListTop + kListHeight + 240;

}  // namespace

// The base class starts with the least width, since the real one depends on the headings and fonts
// measured below.
FrmPDetailed::FrmPDetailed(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmPDetailed"), kLeastWidth, kHeight), app_(app) {
    // One column per prize level, however many levels the lottery has: the window widens for more
    // than fourteen.
    list_.columns = ::SetLevelHeadings(app_.lottery, app_.checks.NumbersToPlay);
    const int levels = std::max<int>(14, int(list_.columns.size()));
    // The player column holds the pool's longest name whole: the level columns stand after it, in
    // the room the unused ones leave, and the window widens only when that is not enough.
    QFont small = font();
    // The list's font is one point smaller but at least 6. A font sized in pixels reports -1 here
    // and so also gets 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1));
    int widestName = 0;
    for (const QString& name : std::as_const(app_.pool.PlayerNames))
        widestName = std::max(widestName, QFontMetrics(small).horizontalAdvance(name));
    // The design leaves 2835 - 120 - 1300 = 1415 twips for the names; a longer name, with 16
    // pixels to spare, pushes the level columns right.
    levelsLeft_ = std::max(kLevelsLeft, kListLeft + kDateWidth + PixelsToTwips(widestName + 16));
    // The level columns as wide as their bold headings need, the list's columns under them alike.
    QFont bold = font();
    bold.setBold(true);
    int widestHeading = 0;
    for (const PrizeColumn& column : list_.columns)
        widestHeading = std::max(widestHeading, QFontMetrics(bold).horizontalAdvance(column.heading));
    levelPitch_ = std::max(kLevelPitch, PixelsToTwips(widestHeading + 6));
    // The larger of the design's width and the width really needed. With ten levels at the normal
    // pitch the first term wins: 2835 + 14 * 405 = 8505, and 360 more makes 8865.
    width_ = std::max(kLevelsLeft + levels * kLevelPitch,
                      levelsLeft_ + int(list_.columns.size()) * levelPitch_ + PixelsToTwips(24)) +
             360;
    SetFixedTwipsSize(this, width_, kHeight);

    Label3 = TwipsLabel(this, "Label3", 120, 90, width_ - 240, 270);
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    PlaceTwips(Line2, 120, 390, width_ - 240, 30);
    Label1 = TwipsLabel(this, "Label1", kListLeft + 60, kHeadingTop, kDateWidth - 60, 240);
    Label2 = TwipsLabel(this, "Label2", kListLeft + kDateWidth + 60, kHeadingTop,
                        levelsLeft_ - kListLeft - kDateWidth - 60, 240);
    // There are at least as many headings as level columns, so SetLevelHeadings can index them
    // directly; those beyond the lottery's levels stay hidden.
    for (int i = 0; i < levels; ++i) {
        QLabel* heading = TwipsLabel(this, "", levelsLeft_ + i * levelPitch_, kHeadingTop, levelPitch_, 240,
                                     LookColor::DarkBlue);
        heading->setObjectName(QStringLiteral("Structure_%1").arg(i));
        heading->setAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->hide();
        Structure << heading;
    }

    LstResults = new QTreeView(this);
    LstResults->setObjectName(QStringLiteral("LstResults"));
    PlaceTwips(LstResults, kListLeft, kListTop, width_ - 2 * kListLeft, kListHeight);
    LstResults->setRootIsDecorated(false);
    LstResults->setItemsExpandable(false);
    // With equal heights the view need not measure every row, which would ask the model for texts
    // that are not shown.
    LstResults->setUniformRowHeights(true);
    LstResults->setAllColumnsShowFocus(true);
    LstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    LstResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstResults->header()->hide();
    LstResults->header()->setStretchLastSection(false);
    LstResults->setCursor(Qt::PointingHandCursor);
    LstResults->setFont(small);
    model_ = new DetailedModel(app_, this);
    LstResults->setModel(model_);
    // Connect only after setModel, which gives the view a new selection model. This signal covers
    // the keyboard; the clicked signal below also catches a click on the line that is already
    // current, where no row change is sent.
    connect(LstResults->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    LstResults_Click(current.row());
            });
    connect(LstResults, &QTreeView::clicked, this, [this](const QModelIndex& index) { LstResults_Click(index.row()); });

    // Created after LstResults with the same place and size, so it lies on top and hides the list
    // until fillList is done.
    Back = new QWidget(this);
    Back->setObjectName(QStringLiteral("Back"));
    PlaceTwips(Back, kListLeft, kListTop, width_ - 2 * kListLeft, kListHeight);
    Back->setAutoFillBackground(true);
    Label4 = TwipsLabel(Back, "Label4", 240, kListHeight / 2 - 150, width_ - 2 * kListLeft - 480, 300);
    Label4->setAlignment(Qt::AlignCenter);

    SetDetailedCaptions();
    SetLevelHeadings();
    CentreForm(this);
    SetHourglass();
    // The delay lets the window appear before the fill. With this as context, the timer does
    // nothing if the window is destroyed first.
    QTimer::singleShot(app_.services.clock->delay(500), this, [this] { fillList(); });
}

// list_ is destroyed before the base class deletes the child widgets and the model, so the model
// must let go of it here.
FrmPDetailed::~FrmPDetailed() { model_->setList(nullptr); }

void FrmPDetailed::SetDetailedCaptions() {
    const QString file = QFileInfo(app_.files.BetPoolFilePath).fileName();
    // Cuts the last four characters, a dot and a three-letter extension: "Friday.abc" becomes
    // "Friday".
    setWindowTitle(LoadText(app_, Txt(2151)) + file.left(file.size() - 4));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/check_details.svg")));
    Label1->setText(LoadText(app_, Txt(2112)));
    Label2->setText(LoadText(app_, Txt(2113)));
    Label3->setText(LoadText(app_, Txt(2108)));
    Label4->setText(LoadText(app_, Txt(1452)));
    LstResults->setAccessibleName(LoadText(app_, Txt(30420)));
    // Reads Label3, so its text has to be set before this.
    LstResults->setAccessibleDescription(Label3->text());
}

// The headings of the prize-level columns, and the list's columns under them.
void FrmPDetailed::SetLevelHeadings() {
    for (std::size_t i = 0; i < list_.columns.size(); ++i) {
        Structure[int(i)]->setText(list_.columns[i].heading);
        Structure[int(i)]->show();
    }
}

void FrmPDetailed::fillList() {
    // The fill runs once. processEvents below can deliver a second call while the first is still
    // running, and filling_ turns that one away.
    if (filled_ || filling_)
        return;
    filling_ = true;
    SetHourglass();
    QCoreApplication::processEvents();
    list_ = FillDetailedList(app_);
    model_->setList(&list_);
    const int frame = LstResults->frameWidth();
    // The list's columns begin inside its frame, so the date column gives up the frame's width to
    // keep the later columns under their headings.
    LstResults->setColumnWidth(0, TwipsToPixels(kDateWidth) - frame);
    LstResults->setColumnWidth(1, TwipsToPixels(levelsLeft_ - kListLeft - kDateWidth));
    for (std::size_t i = 0; i < list_.columns.size(); ++i)
        LstResults->setColumnWidth(2 + int(i), TwipsToPixels(levelPitch_));
    if (list_.size() > 0) {
        const QModelIndex last = model_->index(list_.size() - 1, 0);
        // Making the last line current also sends currentRowChanged, which puts its text into the
        // status box without a click.
        LstResults->selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        LstResults->scrollTo(last);
    }
    SetDefaultPointer();
    // The cover goes only now, when the lines, widths and selection are ready.
    Back->hide();
    LstResults->setFocus();
    filled_ = true;
}

void FrmPDetailed::LstResults_Click(int line) {
    if (line < 0 || line >= list_.size())
        return;
    app_.services.statusBar->setTips(DetailedLineTip(app_, list_, line));
}
