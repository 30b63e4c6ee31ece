/*
 * Lets the user pick the sample of draws to analyse, beside a summary of the loaded lottery. The
 * sample itself is held by the SamplePane; this window adds the command buttons, the draw sequence
 * and the closing steps. Img_Click sends each button to its action, and load alone accepts: it
 * copies the sample's record range into app_.range and clears DialogCancelled. Every other action
 * leaves the window open. Closing runs through done, which empties the check results and the bet
 * pool whether or not a sample was loaded.
 */
#include "statistics/ui/FrmSelStats.h"

#include "checks/check_engine.h"
#include "core/formatting.h"
#include "core/help.h"
#include "core/number_codes.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "statistics/ui/sample_pane.h"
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
// The rows follow the order of the enum below: a row's index is its button's number, which
// Img_Click switches on. Moving a row without its enum name would give a button another's action.
constexpr Command kCommands[] = {
    {Txt(1614), Txt(21601), ":/pictures/command_help.svg"},
    {Txt(1952), Txt(23201), ":/pictures/command_undo.svg"},
    {Txt(1953), Txt(21952), ":/pictures/setup_date.svg"},
    {Txt(773), Txt(23202), ":/pictures/status_load.svg"},
};
enum { Help, Reset, Setup, Load };

}  // namespace

FrmSelStats::FrmSelStats(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmSelStats"), 9480, 4620), app_(app) {
    // Without tracking, Qt sends mouse moves only while a button is held, and mouseMoveEvent could
    // not reset the buttons on a plain hover.
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/quarvelline.svg")));

    pane_ = new SamplePane(app_, events_, 3204, this);
    PlaceTwips(pane_, 240, 150, SamplePane::WidthTwips, SamplePane::HeightTwips);
    // These are second pointers to widgets of the pane, not widgets of this window's own, so they
    // must not be used once the pane is gone.
    LbStart = pane_->LbStart;
    LbEnd = pane_->LbEnd;
    LbTotal = pane_->LbTotal;
    Label8 = pane_->Label8;
    LbSequence = pane_->LbSequence;
    LstSetup = pane_->LstSetup;
    connect(LbSequence, &LinkButton::clicked, this, &FrmSelStats::LbSequence_Click);
    connect(pane_, &SamplePane::hovered, this, [this] { commands_->resetLook(); });
    TwipsLabel(this, QStringLiteral("Label4"), 240, 3420, 4300, 480, {.wordWrap = true});

    TwipsLabel(this, "Label5", 4800, 150, 4400, 255);
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setColumns(80, 2100, 110, 290);
    PlaceTwips(Backgrnd, 4800, 450, 4440, 1320);
    // Moves over Backgrnd go to that widget first, so eventFilter watches them there.
    Backgrnd->installEventFilter(this);

    ButtonRowLayout row;
    row.left = 5340;
    row.top = 2280;
    row.pitch = 1000;
    row.captionWidth = 960;
    // Gives -240: a caption 960 wide, centred on a width of 480, starts 240 to its left.
    row.captionLeft = (480 - 960) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    // The texts stay empty here; captionWindow sets captions and hints by the same index.
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), QString(), QString());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmSelStats::Img_Click);

    QWidget* previous = LstSetup;
    for (int i = 0; i < commands_->count(); ++i) {
        setTabOrder(previous, commands_->button(i));
        previous = commands_->button(i);
    }

    CentreForm(this);
    // The texts come before showDrawSequence runs in setDefaultSample, and the focus goes to Load
    // last, when the window is filled.
    captionWindow();
    setDefaultSample();
    paintInformation();
    commands_->button(Load)->setFocus();
}

void FrmSelStats::captionWindow() {
    setWindowTitle(LoadText(app_, 3201));
    for (const auto& [name, text] : {std::pair{"Label4", 1960}, std::pair{"Label5", 1108}})
        findChild<QLabel*>(QLatin1String(name))->setText(LoadText(app_, text));
    for (int i = 0; i < 4; ++i) {
        commands_->setCaption(i, LoadText(app_, kCommands[i].caption));
        commands_->setHint(i, LoadText(app_, kCommands[i].hint));
    }
    commands_->setDefaultHint(LoadText(app_, 3201));
    Backgrnd->setAccessibleName(LoadText(app_, 1108));
}

void FrmSelStats::setDefaultSample() {
    // The pane was given this same guard, so while the list is filled and reset, handlers that ask
    // it can tell these changes from the user's.
    events_.disarm();
    pane_->FillScenarioList();
    pane_->reset();
    events_.arm();
    DialogCancelled = true;
    showDrawSequence();
}

void FrmSelStats::showDrawSequence() {
    const std::optional<QString> text = DrawSequenceText(app_, app_.settings.DrawSequence);
    // When no text comes back for the sequence, the label keeps the one it has.
    pane_->setSequence(text.value_or(LbSequence->text()), LoadText(app_, 21957));
}

const StatsSample& FrmSelStats::sample() const { return pane_->sample(); }

void FrmSelStats::LstSetup_Click(QListWidgetItem* item) { pane_->LstSetup_Click(item); }

void FrmSelStats::paintInformation() {
    const LoadedLottery& l = app_.lottery;
    // A last record before FirstDrawRecord means that the database holds no draws; the count is
    // then 0 and both dates show the text for none.
    const bool draws = l.LastRecord >= FirstDrawRecord;
    const QString none = LoadText(app_, 751);
    const QString pattern = QString::number(app_.settings.LanguageIndex);
    const auto date = [&](const PackedText& code) {
        if (!draws)
            return none;
        // A date that cannot be formatted shows as none, so one bad date does not keep the window
        // from opening.
        try {
            return FormatPackedDate(code, pattern);
        } catch (const RuntimeError&) {
            return none;
        }
    };
    // The count is the last record less 9: a last record of 109 shows 100 draws.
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
        // Lets waiting events, such as repaints, run before the help call keeps the program busy.
        QCoreApplication::processEvents();
        ShowHelp(app_);
        SetDefaultPointer();
        break;
    case Reset: pane_->reset(); break;
    case Setup: setup(); break;
    case Load: load(); break;
    default: break;
    }
}

void FrmSelStats::setup() {
    pane_->setupSample();
    DialogCancelled = true;  // only Load goes on
}

void FrmSelStats::load() {
    // A sample that is not accepted brings a message and leaves the window open, with app_.range
    // untouched.
    if (!pane_->sampleAccepted()) {
        ShowMessage(app_, 10038);
        return;
    }
    app_.range.RangeFirstRecord = sample().RangeFirstRecord;
    app_.range.RangeLastRecord = sample().RangeLastRecord;
    DialogCancelled = false;
    accept();
}

void FrmSelStats::LbSequence_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    OpenWindow(app_, Windows::FrmSetup);
    SetDefaultPointer();
    DialogCancelled = true;
    // The setting is read again because the setup window just closed may have changed it.
    showDrawSequence();
}

// QDialog's accept and reject both end here, so the clearing also follows a cancel; closed_ keeps
// it to one time if done is called again.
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
    // The status bar may be absent, hence the test.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

bool FrmSelStats::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) && watched == Backgrnd)
        commands_->resetLook();
    // The event is only observed: it is passed on, so Backgrnd still gets its mouse events.
    return FixedWindow::eventFilter(watched, event);
}

void FrmSelStats::changeEvent(QEvent* event) {
    // Restores the pointer when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
