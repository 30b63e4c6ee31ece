/*
 * Holds the sample of an analysis window and shows it. Reset, the date setup window and a chosen
 * scenario all end in setSample(), which stores the range, copies it into app_.range, refreshes
 * the labels and only then emits sampleChanged(), so listeners find everything up to date. The
 * scenario list is filled and its selection cleared under the window's guard, so that neither
 * counts as a choice.
 */
#include "statistics/ui/sample_pane.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "databases/database_windows.h"
#include "databases/draw_range.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace {

constexpr int kLineRole = Qt::UserRole;

}  // namespace

SamplePane::SamplePane(AppState& app, EventGuard& events, int heading, QWidget* parent)
    : QWidget(parent), app_(app), events_(events) {
    setObjectName(QStringLiteral("SamplePane"));
    setMouseTracking(true);
    resize(TwipsToPixels(WidthTwips), TwipsToPixels(HeightTwips));

    TwipsLabel(this, QStringLiteral("Label7"), 0, 0, 4300, 255, LabelLook{.text = LoadText(app_, heading)});
    TwipsLabel(this, QStringLiteral("Label2"), 0, 390, 1500, 255, LabelLook{.text = LoadText(app_, 1958)});
    LbStart = TwipsLabel(this, "LbStart", 1560, 390, 2800, 255);
    TwipsLabel(this, QStringLiteral("Label3"), 0, 690, 1500, 255, LabelLook{.text = LoadText(app_, 1959)});
    LbEnd = TwipsLabel(this, "LbEnd", 1560, 690, 2800, 255);
    TwipsLabel(this, QStringLiteral("Label6"), 0, 990, 1500, 255, LabelLook{.text = LoadText(app_, 1962)});
    LbTotal = TwipsLabel(this, "LbTotal", 1560, 990, 2800, 255);
    Label8 = TwipsLabel(this, QStringLiteral("Label8"), 0, 1290, 1500, 255, LabelLook{.text = LoadText(app_, 3202)});
    LbSequence = new LinkButton(this);
    LbSequence->setObjectName(QStringLiteral("LbSequence"));
    PlaceTwips(LbSequence, 1560, 1290, 2800, 255);
    LbSequence->setColour(LookColor::DarkBlue);
    connect(LbSequence, &LinkButton::hovered, this, [this] {
        emit hovered();
        showTips(sequenceHint_);
    });
    const bool twoDraws = app_.lottery.DrawsPerDay == 2;
    Label8->setVisible(twoDraws);
    LbSequence->setVisible(twoDraws);

    TwipsLabel(this, QStringLiteral("Label1"), 0, 1650, 4300, 255, LabelLook{.text = LoadText(app_, 3203)});
    LstSetup = new QListWidget(this);
    LstSetup->setObjectName(QStringLiteral("LstSetup"));
    PlaceTwips(LstSetup, 0, 1920, 4300, 1300);
    LstSetup->setCursor(Qt::PointingHandCursor);
    // Stays off until FillScenarioList() finds an entry.
    LstSetup->setEnabled(false);
    LstSetup->setMouseTracking(true);
    LstSetup->installEventFilter(this);
    // Mouse moves over a list go to its viewport and not to the list itself, so both are watched.
    LstSetup->viewport()->installEventFilter(this);
    connect(LstSetup, &QListWidget::itemClicked, this, &SamplePane::LstSetup_Click);
    connect(LstSetup, &QListWidget::itemActivated, this, &SamplePane::LstSetup_Click);

    LbStart->setAccessibleName(LoadText(app_, 1958));
    LbEnd->setAccessibleName(LoadText(app_, 1959));
    LbTotal->setAccessibleName(LoadText(app_, 1962));
    LbSequence->setAccessibleName(LoadText(app_, 3202));
    LstSetup->setAccessibleName(LoadText(app_, 3203));
    LstSetup->setAccessibleDescription(LoadText(app_, 21956));
    setTabOrder(LbSequence, LstSetup);
}

void SamplePane::FillScenarioList() {
    const auto quiet = events_.quiet();
    LstSetup->clear();
    for (const ScenarioEntry& entry : ListCallerScenarios(app_, DateSetupMode::Stats)) {
        auto* item = new QListWidgetItem(entry.name, LstSetup);
        // The item carries its entry's line, so a click finds the scenario without relying on the
        // row number in this list.
        item->setData(kLineRole, entry.line);
    }
    // Tests busy_ as well, so that a list filled again during a run does not become clickable.
    LstSetup->setEnabled(!busy_ && LstSetup->count() > 0);
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
}

void SamplePane::clearChoice() {
    const auto quiet = events_.quiet();
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
}

void SamplePane::reset() {
    // Cleared before setSample(), whose signal may lead a listener to ask for scenarioLine().
    SelectedScenarioLine = 0;
    setSample(DefaultSample(app_.lottery.LastRecord));
    clearChoice();
}

void SamplePane::setupSample() {
    SetHourglass();
    QCoreApplication::processEvents();
    app_.range.DateSetupMode = DateSetupModeText(DateSetupMode::Stats);
    const std::optional<RecordRange> chosen = OpenWindow(app_, Windows::FrmDateSetup, DateSetupMode::Stats);
    SetDefaultPointer();
    // Filling the list also drops its selection, which matches the scenario line set to 0 next.
    FillScenarioList();
    SelectedScenarioLine = 0;
    // A first record of 0 means no choice, just as an empty result does.
    if (!chosen || chosen->RangeFirstRecord == 0)
        setSample(AllDrawsSample(app_.lottery.LastRecord));
    else
        setSample({chosen->RangeFirstRecord, chosen->RangeLastRecord});
}

void SamplePane::LstSetup_Click(QListWidgetItem* item) {
    if (!events_.armed() || !item)
        return;
    SelectedScenarioLine = item->data(kLineRole).toInt();
    const std::optional<RecordRange> range =
        ApplyScenario(app_, DateSetupMode::Stats, SelectedScenarioLine, item->text());
    // The sample and its labels stay as they were, but no scenario counts as applied any more,
    // even if one did before this click.
    if (!range) {
        SelectedScenarioLine = 0;
        return;
    }
    setSample({range->RangeFirstRecord, range->RangeLastRecord});
}

bool SamplePane::sampleAccepted() const {
    // The range alone does not tell whether the database holds a draw, so LastRecord is tested
    // too.
    return SampleAccepted(sample_) && app_.lottery.LastRecord >= FirstDrawRecord;
}

void SamplePane::setSequence(const QString& text, const QString& hint) {
    LbSequence->setText(text);
    sequenceHint_ = hint;
    LbSequence->setAccessibleDescription(hint);
}

void SamplePane::setBusy(bool busy) {
    busy_ = busy;
    // The same rule as in FillScenarioList(): an empty list stays off even when the run is over.
    LstSetup->setEnabled(!busy && LstSetup->count() > 0);
    LbSequence->setEnabled(!busy);
}

void SamplePane::setSample(const StatsSample& sample) {
    sample_ = sample;
    ShowSampleRange();
    emit sampleChanged(sample_);
}

// Opens the database file anew on each call to read one record, so showing a sample with two valid
// ends opens it twice. A record outside FirstDrawRecord to LastRecord, as with an empty database,
// gives text 751 without touching the file, and a failed read gives the same text, so the labels
// can be filled without an error message.
QString SamplePane::longDateOf(int record) const {
    const QString none = LoadText(app_, 751);
    if (record < FirstDrawRecord || record > app_.lottery.LastRecord)
        return none;
    try {
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        return FormatPackedDate(file.readRecord(record).DrawDate, QString::number(app_.settings.LanguageIndex));
    } catch (const RuntimeError&) {
        return none;
    }
}

// `ShowSampleRange`: the dates of the first and last records and the number of draws.
void SamplePane::ShowSampleRange() {
    // RowStatsWindow and FrmStats6 take their sample from app_.range and not from this pane, so
    // the two must change together.
    app_.range.RangeFirstRecord = sample_.RangeFirstRecord;
    app_.range.RangeLastRecord = sample_.RangeLastRecord;
    LbStart->setText(longDateOf(sample_.RangeFirstRecord));
    LbEnd->setText(longDateOf(sample_.RangeLastRecord));
    if (app_.lottery.LastRecord < FirstDrawRecord)
        LbTotal->setText(QStringLiteral("0"));
    else
        LbTotal->setText(SampleTotalText(app_, sample_, app_.lottery.LastRecord));
}

void SamplePane::showTips(const QString& tips) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(tips);
}

bool SamplePane::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        (watched == LstSetup || watched == LstSetup->viewport())) {
        emit hovered();
        showTips(LoadText(app_, 21956));
    }
    // The events are only watched: the base returns false, so the list still gets them and its
    // clicks keep working.
    return QWidget::eventFilter(watched, event);
}
