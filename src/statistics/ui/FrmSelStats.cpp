#include "statistics/ui/FrmSelStats.h"

#include "checks/check_engine.h"
#include "core/database_file.h"
#include "core/formatting.h"
#include "core/help.h"
#include "core/number_codes.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "databases/database_windows.h"
#include "databases/draw_range.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace {

struct Command {
    int caption;
    int hint;
    const char* picture;
};
constexpr Command kCommands[] = {
    {Txt(1614), Txt(21601), ":/pictures/command_help.svg"},
    {Txt(1952), Txt(23201), ":/pictures/command_undo.svg"},
    {Txt(1953), Txt(21952), ":/pictures/setup_date.svg"},
    {Txt(773), Txt(23202), ":/pictures/status_load.svg"},
};
enum { Help, Reset, Setup, Load };

constexpr int kLineRole = Qt::UserRole;

}  // namespace

FrmSelStats::FrmSelStats(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmSelStats"), 9480, 4620), app_(app) {
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/quarvelline.svg")));

    TwipsLabel(this, "Label7", 240, 150, 4300, 255);
    TwipsLabel(this, "Label2", 240, 540, 1500, 255);
    LbStart = TwipsLabel(this, "LbStart", 1800, 540, 2800, 255);
    TwipsLabel(this, "Label3", 240, 840, 1500, 255);
    LbEnd = TwipsLabel(this, "LbEnd", 1800, 840, 2800, 255);
    TwipsLabel(this, "Label6", 240, 1140, 1500, 255);
    LbTotal = TwipsLabel(this, "LbTotal", 1800, 1140, 2800, 255);
    Label8 = TwipsLabel(this, "Label8", 240, 1440, 1500, 255);
    LbSequence = new LinkButton(this);
    LbSequence->setObjectName(QStringLiteral("LbSequence"));
    PlaceTwips(LbSequence, 1800, 1440, 2800, 255);
    LbSequence->setColour(LookColor::DarkBlue);
    LbSequence->installEventFilter(this);
    connect(LbSequence, &LinkButton::clicked, this, &FrmSelStats::LbSequence_Click);
    connect(LbSequence, &LinkButton::hovered, this, [this] {
        commands_->resetLook();
        if (app_.services.statusBar)
            app_.services.statusBar->setTips(LoadText(app_, 21957));
    });
    Label8->setVisible(false);
    LbSequence->setVisible(false);

    TwipsLabel(this, "Label1", 240, 1800, 4300, 255);
    LstSetup = new QListWidget(this);
    LstSetup->setObjectName(QStringLiteral("LstSetup"));
    PlaceTwips(LstSetup, 240, 2070, 4300, 1300);
    LstSetup->setCursor(Qt::PointingHandCursor);
    LstSetup->setEnabled(false);
    LstSetup->setMouseTracking(true);
    LstSetup->installEventFilter(this);
    LstSetup->viewport()->installEventFilter(this);
    connect(LstSetup, &QListWidget::itemClicked, this, &FrmSelStats::LstSetup_Click);
    connect(LstSetup, &QListWidget::itemActivated, this, &FrmSelStats::LstSetup_Click);
    TwipsLabel(this, QStringLiteral("Label4"), 240, 3420, 4300, 480, {.wordWrap = true});

    TwipsLabel(this, "Label5", 4800, 150, 4400, 255);
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setColumns(80, 2100, 110, 290);
    PlaceTwips(Backgrnd, 4800, 450, 4440, 1320);
    Backgrnd->installEventFilter(this);

    ButtonRowLayout row;
    row.left = 5340;
    row.top = 2280;
    row.pitch = 1000;
    row.captionWidth = 960;
    row.captionLeft = (480 - 960) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), QString(), QString());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmSelStats::Img_Click);

    QWidget* previous = LstSetup;
    setTabOrder(LbSequence, LstSetup);
    for (int i = 0; i < commands_->count(); ++i) {
        setTabOrder(previous, commands_->button(i));
        previous = commands_->button(i);
    }

    CentreForm(this);
    captionWindow();
    setDefaultSample();
    paintInformation();
    commands_->button(Load)->setFocus();
}

void FrmSelStats::captionWindow() {
    setWindowTitle(LoadText(app_, 3201));
    const struct {
        const char* name;
        int text;
    } labels[] = {{"Label7", 3204}, {"Label2", 1958}, {"Label3", 1959}, {"Label6", 1962}, {"Label8", 3202},
                  {"Label1", 3203}, {"Label4", 1960}, {"Label5", 1108}};
    for (const auto& label : labels)
        findChild<QLabel*>(QLatin1String(label.name))->setText(LoadText(app_, label.text));
    for (int i = 0; i < 4; ++i) {
        commands_->setCaption(i, LoadText(app_, kCommands[i].caption));
        commands_->setHint(i, LoadText(app_, kCommands[i].hint));
    }
    commands_->setDefaultHint(LoadText(app_, 3201));
    LbStart->setAccessibleName(LoadText(app_, 1958));
    LbEnd->setAccessibleName(LoadText(app_, 1959));
    LbTotal->setAccessibleName(LoadText(app_, 1962));
    LbSequence->setAccessibleName(LoadText(app_, 3202));
    LbSequence->setAccessibleDescription(LoadText(app_, 21957));
    LstSetup->setAccessibleName(LoadText(app_, 3203));
    LstSetup->setAccessibleDescription(LoadText(app_, 21956));
    Backgrnd->setAccessibleName(LoadText(app_, 1108));
}

void FrmSelStats::setDefaultSample() {
    events_.disarm();
    fillStatsScenarioList();
    sample_ = DefaultSample(app_.lottery.LastRecord);
    showSampleRange();
    SelectedScenarioLine = 0;
    events_.arm();
    DialogCancelled = true;
    const bool twoDraws = app_.lottery.DrawsPerDay == 2;
    Label8->setVisible(twoDraws);
    LbSequence->setVisible(twoDraws);
    showDrawSequence();
}

void FrmSelStats::showDrawSequence() {
    if (const std::optional<QString> text = DrawSequenceText(app_, app_.settings.DrawSequence))
        LbSequence->setText(*text);
}

QString FrmSelStats::longDateOf(int record) const {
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

void FrmSelStats::showSampleRange() {
    app_.range.RangeFirstRecord = sample_.RangeFirstRecord;
    app_.range.RangeLastRecord = sample_.RangeLastRecord;
    LbStart->setText(longDateOf(sample_.RangeFirstRecord));
    LbEnd->setText(longDateOf(sample_.RangeLastRecord));
    if (app_.lottery.LastRecord < FirstDrawRecord)
        LbTotal->setText(QStringLiteral("0"));
    else
        LbTotal->setText(SampleTotalText(app_, sample_, app_.lottery.LastRecord));
}

void FrmSelStats::fillStatsScenarioList() {
    const auto quiet = events_.quiet();
    LstSetup->clear();
    const QList<ScenarioEntry> entries = ListCallerScenarios(app_, DateSetupMode::Stats);
    for (const ScenarioEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.name, LstSetup);
        item->setData(kLineRole, entry.line);
    }
    LstSetup->setEnabled(LstSetup->count() > 0);
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
}

void FrmSelStats::LstSetup_Click(QListWidgetItem* item) {
    if (!events_.armed() || !item)
        return;
    SelectedScenarioLine = item->data(kLineRole).toInt();
    const std::optional<RecordRange> range =
        ApplyScenario(app_, DateSetupMode::Stats, SelectedScenarioLine, item->text());
    if (!range) {
        SelectedScenarioLine = 0;
        return;
    }
    sample_ = {range->RangeFirstRecord, range->RangeLastRecord};
    showSampleRange();
}

void FrmSelStats::paintInformation() {
    const LoadedLottery& l = app_.lottery;
    const bool draws = l.LastRecord >= FirstDrawRecord;
    const QString none = LoadText(app_, 751);
    const QString pattern = QString::number(app_.settings.LanguageIndex);
    const auto date = [&](const PackedText& code) {
        if (!draws)
            return none;
        try {
            return FormatPackedDate(code, pattern);
        } catch (const RuntimeError&) {
            return none;
        }
    };
    Backgrnd->setLines({
        {LoadText(app_, 760), l.LotteryName},
        {LoadText(app_, 762), draws ? FormatNumber(double(l.LastRecord - 9), QStringLiteral("###,###")) : QStringLiteral("0")},
        {LoadText(app_, 763), date(l.FirstDrawDate)},
        {LoadText(app_, 764), date(l.LastDrawDate)},
    });
}

void FrmSelStats::Img_Click(int command) {
    switch (command) {
    case Help:
        SetHourglass();
        QCoreApplication::processEvents();
        ShowHelp(app_);
        SetDefaultPointer();
        break;
    case Reset: reset(); break;
    case Setup: setup(); break;
    case Load: load(); break;
    default: break;
    }
}

void FrmSelStats::reset() {
    SelectedScenarioLine = 0;
    sample_ = DefaultSample(app_.lottery.LastRecord);
    showSampleRange();
    const auto quiet = events_.quiet();
    LstSetup->setCurrentRow(-1);
    LstSetup->clearSelection();
}

void FrmSelStats::setup() {
    SetHourglass();
    QCoreApplication::processEvents();
    app_.range.DateSetupMode = DateSetupModeText(DateSetupMode::Stats);
    const std::optional<RecordRange> chosen = OpenWindow(app_, Windows::FrmDateSetup, DateSetupMode::Stats);
    SetDefaultPointer();
    DialogCancelled = true;  // only Load goes on
    fillStatsScenarioList();
    if (!chosen || chosen->RangeFirstRecord == 0)
        sample_ = AllDrawsSample(app_.lottery.LastRecord);
    else
        sample_ = {chosen->RangeFirstRecord, chosen->RangeLastRecord};
    showSampleRange();
}

void FrmSelStats::load() {
    if (!SampleAccepted(sample_) || app_.lottery.LastRecord < FirstDrawRecord) {
        ShowMessage(app_, 10038);
        return;
    }
    app_.range.RangeFirstRecord = sample_.RangeFirstRecord;
    app_.range.RangeLastRecord = sample_.RangeLastRecord;
    DialogCancelled = false;
    accept();
}

void FrmSelStats::LbSequence_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    OpenWindow(app_, Windows::FrmSetup);
    SetDefaultPointer();
    DialogCancelled = true;
    showDrawSequence();
}

void FrmSelStats::done(int result) {
    if (!closed_) {
        closed_ = true;
        // The analyses build their tables afresh: nothing of a check or a pool stays.
        EraseCheckResults(app_);
        ClearBetPool(app_);
    }
    FixedWindow::done(result);
}

void FrmSelStats::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

bool FrmSelStats::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Backgrnd) {
            commands_->resetLook();
        } else if (watched == LstSetup || watched == LstSetup->viewport()) {
            commands_->resetLook();
            if (app_.services.statusBar)
                app_.services.statusBar->setTips(LoadText(app_, 21956));
        }
    }
    return FixedWindow::eventFilter(watched, event);
}

void FrmSelStats::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
