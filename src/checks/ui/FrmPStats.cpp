/*
 * Shows the statistics of a bet pool check, with the summary and gaps on the left and the players'
 * points on the right. Opening the window fills statistics_ and the left side; CmdData or either
 * option button then has ComputePoolData add to the same statistics_, and showPoints copies the
 * results into the right side. The points and print windows are opened with data from statistics_
 * too, so it is the one state behind everything shown.
 */
#include "checks/ui/FrmPStats.h"

#include "checks/check_windows.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/window_look.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The gap labels: their names, their texts and the bucket each one heads.
struct GapLabel {
    const char* name;
    int text;
};
// The position in this table is the bucket: entry b heads the value LbH[b]. The text numbers are
// not consecutive, so they cannot be worked out from b.
constexpr GapLabel kGapLabels[10] = {
    {"Label2", Txt(2206)},  {"Label5", Txt(2209)},  {"Label6", Txt(2210)},  {"Label7", Txt(2211)},
    {"Label8", Txt(2212)},  {"Label9", Txt(2213)},  {"Label14", Txt(2217)}, {"Label15", Txt(2218)},
    {"Label16", Txt(2219)}, {"Label17", Txt(2220)},
};

// The question mark stands until a value is known; on the points side that is not before the first
// CmdData_Click.
QLabel* ValueLabel(QWidget* parent, const char* name, int left, int top, int width) {
    QLabel* label = TwipsLabel(parent, name, left, top, width, 240, LookColor::DarkBlue);
    label->setText(QStringLiteral("?"));
    return label;
}

QPushButton* CommandButton(QWidget* parent, const char* name, int left, int top, int width) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    PlaceTwips(button, left, top, width, 375);
    button->setCursor(Qt::PointingHandCursor);
    // In a dialog, an auto-default button would be pressed by Enter while it has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FrmPStats::FrmPStats(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmPStats"), 9840, 6060), app_(app) {
    // Without tracking, mouse moves arrive only while a button is held down, and the hint would
    // not follow the pointer.
    setMouseTracking(true);

    // The summary and the gaps, on the left.
    Label1 = TwipsLabel(this, "Label1", 120, 90, 4260, 240);
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    PlaceTwips(Backgrnd, 120, 360, 4500, 2580);
    Backgrnd->setColumns(55, 2400, 75, 210);  // the values clear of the longest label in our type
    Label21 = TwipsLabel(this, "Label21", 120, 3090, 4500, 240);
    QFont bold = Label21->font();
    bold.setBold(true);
    Label21->setFont(bold);
    Label1->setFont(bold);
    // Two columns of five, filled downwards: b = 7 gives column 1 and row 2, so left is 2460 and
    // top 3900.
    for (int b = 0; b < 10; ++b) {
        const int column = b / 5, row = b % 5;
        const int left = 120 + column * 2340, top = 3390 + row * 255;
        gapLabels_[b] = TwipsLabel(this, kGapLabels[b].name, left, top, 1560, 240);
        LbH[b] = ValueLabel(this, "", left + 1620, top, 660);
        LbH[b]->setObjectName(QStringLiteral("LbH_%1").arg(b));
    }
    Label10 = TwipsLabel(this, "Label10", 120, 4770, 2400, 240);
    LbWFrom = ValueLabel(this, "LbWFrom", 2580, 4770, 2040);
    Label11 = TwipsLabel(this, "Label11", 120, 5025, 2400, 240);
    LbWTo = ValueLabel(this, "LbWTo", 2580, 5025, 2040);
    Label22 = TwipsLabel(this, "Label22", 120, 5280, 2400, 240);
    LbGap = ValueLabel(this, "LbGap", 2580, 5280, 2040);

    // The points part, on the right.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    PlaceTwips(Frame1, 4800, 90, 4920, 5820);
    CmdData = CommandButton(Frame1, "CmdData", 120, 150, 1680);
    CmdLoad = CommandButton(Frame1, "CmdLoad", 1860, 150, 1560);
    CmdPrint = CommandButton(Frame1, "CmdPrint", 3480, 150, 1320);
    // Stays off until CmdData_Click has computed something to print.
    CmdPrint->setEnabled(false);
    OpName = new QRadioButton(Frame1);
    OpName->setObjectName(QStringLiteral("OpName"));
    PlaceTwips(OpName, 120, 660, 2280, 270);
    OpRank = new QRadioButton(Frame1);
    OpRank->setObjectName(QStringLiteral("OpRank"));
    PlaceTwips(OpRank, 2460, 660, 2340, 270);
    Label12 = TwipsLabel(Frame1, "Label12", 180, 1050, 2700, 240);
    Label18 = TwipsLabel(Frame1, "Label18", 3240, 1050, 1500, 240);
    LstPlayers = new QTreeWidget(Frame1);
    LstPlayers->setObjectName(QStringLiteral("LstPlayers"));
    PlaceTwips(LstPlayers, 120, 1320, 4680, 2700);
    LstPlayers->setColumnCount(2);
    LstPlayers->header()->hide();
    LstPlayers->setRootIsDecorated(false);
    LstPlayers->setUniformRowHeights(true);
    LstPlayers->setAllColumnsShowFocus(true);
    LstPlayers->setColumnWidth(0, TwipsToPixels(3060));
    const int valuesLeft = 2460;
    Label13 = TwipsLabel(Frame1, "Label13", 120, 4170, 2280, 240);
    LbPTPoints = ValueLabel(Frame1, "LbPTPoints", valuesLeft, 4170, 2340);
    Label3 = TwipsLabel(Frame1, "Label3", 120, 4470, 2280, 240);
    LbBestM = ValueLabel(Frame1, "LbBestM", valuesLeft, 4470, 2340);
    Label4 = TwipsLabel(Frame1, "Label4", 120, 4770, 2280, 240);
    LbBestY = ValueLabel(Frame1, "LbBestY", valuesLeft, 4770, 2340);
    Label20 = TwipsLabel(Frame1, "Label20", 120, 5160, 2280, 240);
    LbFP = ValueLabel(Frame1, "LbFP", valuesLeft, 5160, 2340);
    Label19 = TwipsLabel(Frame1, "Label19", 120, 5460, 2280, 240);
    LbLP = ValueLabel(Frame1, "LbLP", valuesLeft, 5460, 2340);

    connect(CmdData, &QPushButton::clicked, this, &FrmPStats::CmdData_Click);
    // clicked is sent only for the button the user presses, whereas toggled would also come from
    // the one losing its mark and compute twice. Pressing the marked option again computes again.
    connect(OpName, &QRadioButton::clicked, this, &FrmPStats::optionClicked);
    connect(OpRank, &QRadioButton::clicked, this, &FrmPStats::optionClicked);
    // Works before CmdData has been used, as it passes on only the points and does not test
    // computed. The event pass lets pending painting happen before the new window is built.
    connect(CmdLoad, &QPushButton::clicked, this, [this] {
        SetHourglass();
        QCoreApplication::processEvents();
        OpenWindow(app_, Windows::FrmPoints, statistics_.points);
        SetDefaultPointer();
    });
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        if (!statistics_.computed)
            return;
        SetHourglass();
        QCoreApplication::processEvents();
        OpenWindow(app_, Windows::FrmPrintPStats, statistics_);
        SetDefaultPointer();
    });
    // Tracking is set per widget, so each child needs it for moves over it to reach the window.
    // Widgets created after this loop would be left out.
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);

    QWidget* previous = nullptr;
    // Links each widget to the one before it, so the order of this list is the order of the Tab
    // key. The casts give the list a single element type.
    for (QWidget* next : {static_cast<QWidget*>(CmdData), static_cast<QWidget*>(CmdLoad),
                          static_cast<QWidget*>(CmdPrint), static_cast<QWidget*>(OpName),
                          static_cast<QWidget*>(OpRank), static_cast<QWidget*>(LstPlayers)}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    CentreForm(this);
    SetStatsCaptions();
    ShowPoolStatsSummary();
    CmdData->setFocus();
}

// Serves both as the window's title and as the status box text while the mouse moves over the
// window.
QString FrmPStats::windowHint() const {
    return LoadText(app_, Txt(2201)) + QStringLiteral("  { ") + app_.lottery.LotteryName + QStringLiteral(" }");
}

void FrmPStats::SetStatsCaptions() {
    setWindowTitle(windowHint());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/check_stats.svg")));
    Label1->setText(LoadText(app_, Txt(1108)));
    Label21->setText(LoadText(app_, Txt(2224)));
    for (int b = 0; b < 10; ++b) {
        gapLabels_[b]->setText(LoadText(app_, kGapLabels[b].text));
        // The value has only a number to show, so assistive software gets the caption as its name;
        // the caption must be set first.
        LbH[b]->setAccessibleName(gapLabels_[b]->text());
    }
    // Sets a caption and gives its value label the same text as accessible name, so the two cannot
    // drift apart.
    const auto pair = [this](QLabel* label, QLabel* value, int text) {
        label->setText(LoadText(app_, text));
        value->setAccessibleName(label->text());
    };
    pair(Label10, LbWFrom, Txt(2214));
    pair(Label11, LbWTo, Txt(2215));
    pair(Label22, LbGap, Txt(2225));
    pair(Label13, LbPTPoints, Txt(2216));
    pair(Label3, LbBestM, Txt(2207));
    pair(Label4, LbBestY, Txt(2208));
    pair(Label20, LbFP, Txt(2222));
    pair(Label19, LbLP, Txt(2223));
    CmdData->setText(LoadText(app_, Txt(2203)));
    CmdLoad->setText(LoadText(app_, Txt(2204)));
    CmdPrint->setText(LoadText(app_, Txt(772)));
    OpName->setText(LoadText(app_, Txt(2226)));
    OpRank->setText(LoadText(app_, Txt(2227)));
    Label12->setText(LoadText(app_, Txt(2113)));
    Label18->setText(LoadText(app_, Txt(2221)));
    LstPlayers->setAccessibleName(LoadText(app_, Txt(30421)));
    Backgrnd->setAccessibleName(Label1->text());
}

// The summary pane, the points of the levels and the gaps, computed when the window opens.
void FrmPStats::ShowPoolStatsSummary() {
    // Replaces the whole of statistics_, so points computed earlier would be lost; the constructor
    // calls this once, before any are.
    statistics_ = OpenPoolStatistics(app_);
    QList<InfoPaneView::Line> lines;
    for (const ResultSummaryLine& line : statistics_.summary) {
        InfoPaneView::Line painted;
        // The summary carries text numbers, and the pane takes finished texts, so the language is
        // applied here.
        painted.label = LoadText(app_, line.label);
        painted.value = line.value;
        painted.valueColour = line.valueColour;
        painted.extraTop = line.extraTop;
        lines << painted;
    }
    Backgrnd->setLines(lines);
    showSkippedDraws();
}

void FrmPStats::showSkippedDraws() {
    for (int b = 0; b < 10; ++b)
        LbH[b]->setText(statistics_.LbH.value(b));
    LbWFrom->setText(statistics_.LbWFrom);
    LbWTo->setText(statistics_.LbWTo);
    LbGap->setText(statistics_.LbGap);
}

void FrmPStats::CmdData_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    // Neither option is marked when the window opens, so a first press of CmdData passes false,
    // the same as with OpRank chosen.
    ComputePoolData(app_, statistics_, OpName->isChecked());
    showPoints();
    // Follows the computation, so printing becomes possible only with results in statistics_.
    CmdPrint->setEnabled(true);
    SetDefaultPointer();
}

// A change of option repeats the whole computation instead of sorting the lines shown. The focus
// moves afterwards, because CmdPrint cannot take it while disabled.
void FrmPStats::optionClicked() {
    CmdData_Click();
    CmdPrint->setFocus();
}

void FrmPStats::showPoints() {
    LbPTPoints->setText(statistics_.LbPTPoints);
    LbBestM->setText(statistics_.LbBestM);
    LbBestY->setText(statistics_.LbBestY);
    LbFP->setText(statistics_.LbFP);
    LbLP->setText(statistics_.LbLP);
    // Deletes the lines of the previous computation, which would otherwise stay above the new
    // ones.
    LstPlayers->clear();
    QList<QTreeWidgetItem*> items;
    for (const PoolStatistics::PlayerLine& line : statistics_.players) {
        auto* item = new QTreeWidgetItem(QStringList{line.name, line.share});
        // The first cell speaks for the whole line, name and share together.
        item->setData(0, Qt::AccessibleTextRole, line.name + QLatin1Char('\t') + line.share);
        // Keeps the player's number with the line, since its row does not tell which player it is.
        item->setData(0, Qt::UserRole, line.player);
        items << item;
    }
    // Adding the lines in one call spares the view an update for each; the tree owns them from
    // here on.
    LstPlayers->addTopLevelItems(items);
}

void FrmPStats::mouseMoveEvent(QMouseEvent* event) {
    app_.services.statusBar->setTips(windowHint());
    FixedWindow::mouseMoveEvent(event);
}

void FrmPStats::changeEvent(QEvent* event) {
    // This event comes on losing activation as well as on gaining it, hence the second test. The
    // normal pointer returns when the user comes back to this window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
