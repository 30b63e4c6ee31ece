/*
 * Shows the draw range held in app_.range and changes it in two ways: from a saved scenario picked
 * in the list, or from the date setup window. Both write RangeFirstRecord and RangeLastRecord
 * first and then call ShowCheckRange, which reads them back from app_, so the labels follow the
 * shared range and not a copy in the pane. Two switches keep list signals from being taken for
 * choices: filling_ while the pane itself alters the list, and the window's guard events_ while
 * the window is not ready for them.
 */
#include "checks/ui/check_range_pane.h"

#include "core/database_file.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "databases/draw_range.h"
#include "platform/runtime_error.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace {

// Each list item carries its scenario's line under this role, because a row number in the list
// need not equal the line in the file.
constexpr int kLineRole = Qt::UserRole;

}  // namespace

CheckRangePane::CheckRangePane(AppState& app, EventGuard& events, QWidget* parent)
    : QWidget(parent), app_(app), events_(events) {
    setObjectName(QStringLiteral("RangePane"));
    resize(TwipsToPixels(3720), TwipsToPixels(3960));
    TwipsLabel(this, QStringLiteral("LbDateSetup"), 0, 0, 3720, 240,
               LabelLook{.text = LoadText(app_, 1963), .colour = LookColor::DarkBlue});
    QLabel* from =
        TwipsLabel(this, QStringLiteral("LbFrom"), 120, 300, 1320, 240, LabelLook{.text = LoadText(app_, 1958)});
    LbStart = TwipsLabel(this, "LbStart", 1440, 300, 2280, 240, LookColor::DarkBlue);
    QLabel* to =
        TwipsLabel(this, QStringLiteral("LbTo"), 120, 570, 1320, 240, LabelLook{.text = LoadText(app_, 1959)});
    LbEnd = TwipsLabel(this, "LbEnd", 1440, 570, 2280, 240, LookColor::DarkBlue);
    QLabel* total =
        TwipsLabel(this, QStringLiteral("LbTotalCaption"), 120, 840, 1320, 240, LabelLook{.text = LoadText(app_, 1962)});
    LbTotal = TwipsLabel(this, "LbTotal", 1440, 840, 2280, 240, LookColor::DarkBlue);
    // The date labels get their own text as accessible name later, so the caption goes into the
    // description and a screen reader can tell the two dates apart.
    LbStart->setAccessibleDescription(from->text());
    LbEnd->setAccessibleDescription(to->text());
    LbTotal->setAccessibleDescription(total->text());

    QLabel* listTitle = TwipsLabel(this, QStringLiteral("LbScenarios"), 0, 1260, 3720, 240,
                                   LabelLook{.text = LoadText(app_, 1956), .colour = LookColor::DarkBlue});
    LstSetup = new QListWidget(this);
    LstSetup->setObjectName(QStringLiteral("LstSetup"));
    PlaceTwips(LstSetup, 0, 1530, 3720, 1770);
    LstSetup->setCursor(Qt::PointingHandCursor);
    LstSetup->setSelectionMode(QAbstractItemView::SingleSelection);
    LstSetup->setAccessibleName(listTitle->text());
    LstSetup->setToolTip(LoadText(app_, 21956));
    // Stays disabled until FillScenarioList finds at least one scenario.
    LstSetup->setEnabled(false);
    LstSetup->installEventFilter(this);
    // A scenario reached with the arrow keys is chosen as a click chooses it.
    connect(LstSetup, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing or filling the list moves the current row too; filling_ keeps those moves from
        // applying a scenario, and row is -1 when nothing is current.
        if (!filling_ && row >= 0)
            LstSetup_Click(row);
    });
    connect(LstSetup, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the scenario already chosen applies it again (the database may have grown).
        const int row = LstSetup->row(item);
        // The first click on row 2 changes the current row, which already applies it; "clicked"
        // still holds -1, so here 2 is only stored. A second click on row 2 changes no row, finds
        // 2 stored and applies the scenario from here. Without the property the first click would
        // apply it twice.
        if (!filling_ && row == LstSetup->currentRow() && LstSetup->property("clicked").toInt() == row)
            LstSetup_Click(row);
        LstSetup->setProperty("clicked", row);
    });
    TwipsLabel(this, QStringLiteral("LbSetupNote"), 0, 3360, 3720, 600,
               LabelLook{.text = LoadText(app_, 1960), .wordWrap = true});
}

// The list's hint goes into the status box while the mouse is over it.
bool CheckRangePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LstSetup && event->type() == QEvent::Enter)
        app_.services.statusBar->setTips(LoadText(app_, 21956));
    return QWidget::eventFilter(watched, event);
}

// Leaves ScenarioLine as it was; a caller that also wants the choice forgotten calls clearChoice,
// as SetupRange does.
void CheckRangePane::FillScenarioList() {
    filling_ = true;
    LstSetup->clear();
    for (const ScenarioEntry& entry : ListCallerScenarios(app_, DateSetupMode::NoStats)) {
        // Giving the list as parent both appends the item and hands its ownership to the list, so
        // clear() deletes it.
        auto* item = new QListWidgetItem(entry.name, LstSetup);
        item->setData(kLineRole, entry.line);
    }
    LstSetup->setEnabled(LstSetup->count() > 0);
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
    LstSetup->setProperty("clicked", -1);
    filling_ = false;
}

// Changes only the shared range; the labels keep the old dates until ShowCheckRange is called.
void CheckRangePane::setLastDraw() {
    app_.range.RangeFirstRecord = app_.lottery.LastRecord;
    app_.range.RangeLastRecord = app_.lottery.LastRecord;
}

void CheckRangePane::clearChoice() {
    filling_ = true;
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
    LstSetup->setProperty("clicked", -1);
    ScenarioLine = 0;
    filling_ = false;
}

// Both records must exist in the database file. If opening or reading fails, both dates are
// blanked, even when the first was read, and the message is shown; the number of draws needs no
// file and still appears.
void CheckRangePane::ShowCheckRange() {
    const int first = app_.range.RangeFirstRecord, last = app_.range.RangeLastRecord;
    const QString pattern = QString::number(app_.settings.LanguageIndex);
    try {
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        LbStart->setText(FormatPackedDate(file.readRecord(first).DrawDate, pattern));
        LbEnd->setText(FormatPackedDate(file.readRecord(last).DrawDate, pattern));
    } catch (const RuntimeError& error) {
        LbStart->clear();
        LbEnd->clear();
        ShowErrorMessage(app_, 10025, error);
    }
    // Both ends count: records 100 to 104 are 5 draws, and a range of one record is 1.
    QString total = FormatNumber(last - first + 1, QStringLiteral("###,###"));
    // A range that covers the whole database gets an extra text after its number.
    if (first == FirstDrawRecord && last == app_.lottery.LastRecord)
        total += LoadText(app_, 3751);
    LbTotal->setText(total);
    LbStart->setAccessibleName(LbStart->text());
    LbEnd->setAccessibleName(LbEnd->text());
    LbTotal->setAccessibleName(LbTotal->text());
}

// Applies the scenario of a row and reports the outcome through scenarioChosen. The signal comes
// last, so its receivers find the range, the labels and ScenarioLine already settled.
void CheckRangePane::LstSetup_Click(int row) {
    if (!events_.armed())
        return;
    QListWidgetItem* item = LstSetup->item(row);
    if (!item)
        return;
    const int line = item->data(kLineRole).toInt();
    const std::optional<RecordRange> range = ApplyScenario(app_, DateSetupMode::NoStats, line, item->text());
    // A refused scenario leaves the range and labels alone but still resets ScenarioLine, so the
    // line of an earlier choice is not taken for the row now highlighted.
    if (!range) {
        ScenarioLine = 0;
        emit scenarioChosen(false);
        return;
    }
    ScenarioLine = line;
    app_.range.RangeFirstRecord = range->RangeFirstRecord;
    app_.range.RangeLastRecord = range->RangeLastRecord;
    ShowCheckRange();
    emit scenarioChosen(true);
}

// Runs the date setup window and waits for its answer, then rebuilds the list before settling the
// range.
void CheckRangePane::SetupRange() {
    SetHourglass();
    const std::optional<RecordRange> chosen = OpenWindow(app_, Windows::FrmDateSetup, DateSetupMode::NoStats);
    SetDefaultPointer();
    {
        // The guard stays quiet only to the end of this block, while the list is rebuilt and its
        // choice dropped.
        const auto quiet = events_.quiet();
        FillScenarioList();
        clearChoice();
    }
    // Testing the first record against the lower bound, the last against the upper bound and their
    // order is enough to place both inside the database.
    if (chosen && chosen->RangeFirstRecord >= FirstDrawRecord && chosen->RangeFirstRecord <= chosen->RangeLastRecord &&
        chosen->RangeLastRecord <= app_.lottery.LastRecord) {
        app_.range.RangeFirstRecord = chosen->RangeFirstRecord;
        app_.range.RangeLastRecord = chosen->RangeLastRecord;
    } else {
        setLastDraw();
    }
    ShowCheckRange();
}
