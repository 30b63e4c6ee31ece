/*
 * Lets the user choose a full wheel design, shows what it would make and writes it. A choice in
 * either box changes design_, and recompute() derives the labels, the warning and the preview from
 * it. Start checks the game limit, the free name and the disk space, then runs WriteFullWheel on
 * this same thread; its progress hook lets events run, so Stop, Escape and closing arrive in the
 * middle of the writing. These only set flags, which stopAsked() turns into a question after the
 * current game. While writing_ is set the window must stay open, because the writing still uses
 * it.
 */
#include "wheels/ui/FrmWCreate.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "platform/ui/screen_units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <iterator>

namespace {

constexpr auto kWarningPicture = ":/pictures/wheel_warning.svg";
constexpr auto kWindowIcon = ":/pictures/toolbar_wheel.svg";
constexpr quint32 kRed = 0x0000FF;  // &H0000FF: more games than a full wheel may hold

constexpr int kDefaultPick = 6;
constexpr int kDefaultNumbers = 10;

// The preview's margins and columns, in twips.
constexpr int kPreviewTop = 50;
constexpr int kCountX = 140;
constexpr int kLineX = 900;
constexpr int kRuleGap = 50;
// The widest game line a design makes: nine numbers.
const QString kWidestLine = QStringLiteral("00 00 00 00 00 00 00 00 00");

// Pads to five digits and never cuts: 7 gives "00007", while 273438880 keeps its nine digits,
// which is why lineX() measures the count.
QString CountText(qint64 number) { return QString::number(number).rightJustified(5, QLatin1Char('0')); }

// The detour through double loses nothing: the largest value shown, the 7,656,288,721 bytes of 9
// numbers out of 40, is far below 2^53.
QString Grouped(qint64 value) { return FormatNumber(double(value), QStringLiteral("###,###,###")); }

// The information rows: caption text and value label name, in their order.
struct InfoRow {
    int caption;
    const char* value;
};
// The order is shared with the values array in the constructor, which fills the label pointers by
// row index. The warning picture also counts on it, standing at row 3 beside LbGames; a row moved
// here has to move in both places.
constexpr InfoRow kRows[] = {
    {Txt(2858), "LbType"},      {Txt(2859), "LbPick"},  {Txt(3058), "LbName"},
    {Txt(3059), "LbGames"},     {Txt(2860), "LbGuarantee"}, {Txt(2862), "LbMatch"},
    {Txt(2857), "LbNumbers"},   {Txt(766), "LbSize"},   {Txt(2866), "LbStatus"},
};
constexpr int kRowTop = 300;
constexpr int kRowStep = 285;

}  // namespace

// ---- The preview ------------------------------------------------------------------------------

FullWheelPreviewView::FullWheelPreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Display"));
    setAutoFillBackground(false);
}

// The games are painted, not held in child widgets, so their text is also given as the accessible
// description for screen readers.
void FullWheelPreviewView::setPreview(const FullWheelPreview& preview) {
    preview_ = preview;
    setAccessibleDescription(text());
    update();
}

QString FullWheelPreviewView::text() const {
    QStringList lines;
    for (const PreviewGame& game : preview_.first)
        lines << CountText(game.number) + QStringLiteral("  ") + game.line;
    if (preview_.last)
        lines << CountText(preview_.last->number) + QStringLiteral("  ") + preview_.last->line;
    return lines.join(QLatin1Char('\n'));
}

// The game column starts at its fixed place unless the count needs more: then it starts two blanks
// after the count. A widestCount of 0 still measures as "00000", so the usual five digits are the
// least allowed for.
int FullWheelPreviewView::lineX(qint64 widestCount) const {
    const QFontMetrics metrics(font());
    return qMax(TwipsToPixels(kLineX), TwipsToPixels(kCountX) + metrics.horizontalAdvance(CountText(widestCount)) +
                                           2 * metrics.horizontalAdvance(QLatin1Char(' ')));
}

QSize FullWheelPreviewView::sizeHint() const {
    const QFontMetrics metrics(font());
    // Room for the largest count a design has, C(40, 9), before the widest line.
    const int width = lineX(qint64(Combinations(FullWheel::MaxNumbersWheeled, FullWheel::MaxNumbersPerGame))) +
        metrics.horizontalAdvance(kWidestLine) + TwipsToPixels(kCountX);
    // Eleven lines are the most a preview holds: ten first games and the last one under the rule.
    const int height = TwipsToPixels(kPreviewTop + 2 * kRuleGap + kPreviewTop) + 11 * metrics.lineSpacing();
    return QSize(width, height);
}

void FullWheelPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(LookColor::White));
    painter.setPen(ColorFromBgr(LookColor::Black));
    const QFontMetrics metrics(font());
    // A count longer than five digits (the last game of a large design) keeps the lines clear of it.
    const int countX = TwipsToPixels(kCountX), gameX = lineX(preview_.last ? preview_.last->number : 0);
    int y = TwipsToPixels(kPreviewTop);
    // y is the top of the next line, while drawText wants the baseline, so the ascent is added.
    // Each call moves y down one line, and the rule below relies on that.
    const auto printLine = [&](const PreviewGame& game) {
        painter.drawText(countX, y + metrics.ascent(), CountText(game.number));
        painter.drawText(gameX, y + metrics.ascent(), game.line);
        y += metrics.lineSpacing();
    };
    for (const PreviewGame& game : preview_.first)
        printLine(game);
    // A design of exactly ten games, such as 3 out of 5, shows game 10 twice: as the tenth line
    // and again under the rule.
    if (preview_.last) {
        const int ruleY = y + TwipsToPixels(kRuleGap);
        painter.drawLine(0, ruleY, width() - 1, ruleY);
        y += TwipsToPixels(kRuleGap) + 1;
        printLine(*preview_.last);
    }
}

// ---- The window -------------------------------------------------------------------------------

FrmWCreate::FrmWCreate(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmWCreate"), 8520, 5040), app_(app) {
    setWindowTitle(LoadText(app_, 3051));
    setWindowIcon(QIcon(QLatin1String(kWindowIcon)));
    setMouseTracking(true);

    // The design: the numbers per game and the numbers wheeled.
    auto* setup = new QGroupBox(LoadText(app_, 3053), this);
    setup->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(setup, 120, 60, 4080, 1080);
    const QLabel* pickCaption =
        TwipsLabel(setup, QStringLiteral("LbPickChoice"), 120, 330, 1920, 255, {.text = LoadText(app_, 2859)});
    CboPick = new QComboBox(setup);
    CboPick->setObjectName(QStringLiteral("CboPick"));
    CboPick->setAccessibleName(ShownCaption(pickCaption->text()));
    PlaceTwips(CboPick, 2160, 300, 1800, 315);
    const QLabel* numbersCaption =
        TwipsLabel(setup, QStringLiteral("LbNumbersChoice"), 120, 690, 1920, 255, {.text = LoadText(app_, 3006)});
    CboNumbers = new QComboBox(setup);
    CboNumbers->setObjectName(QStringLiteral("CboNumbers"));
    CboNumbers->setAccessibleName(ShownCaption(numbersCaption->text()));
    PlaceTwips(CboNumbers, 2160, 660, 1800, 315);
    // Both handlers return at once while the events are disarmed, so filling the boxes in
    // setDefaults() does not recompute a half-built design.
    connect(CboPick, &QComboBox::currentIndexChanged, this, [this] { CboPick_Click(); });
    connect(CboNumbers, &QComboBox::currentIndexChanged, this, [this] { CboNumbers_Click(); });

    // What the design makes.
    auto* info = new QGroupBox(LoadText(app_, 3056), this);
    info->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(info, 120, 1260, 4080, 2940);
    QLabel** values[] = {&LbType, &LbPick, &LbName, &LbGames, &LbGuarantee, &LbMatch, &LbNumbers, &LbSize, &LbStatus};
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const int top = kRowTop + i * kRowStep;
        const QString name = QLatin1String(kRows[i].value);
        const QLabel* caption = TwipsLabel(info, name + QStringLiteral("Caption"), 120, top, 1920, 255,
                                           {.text = LoadText(app_, kRows[i].caption)});
        QLabel* value = TwipsLabel(info, name, 2160, top, 1440, 255, {.colour = LookColor::DarkBlue});
        value->setAccessibleName(ShownCaption(caption->text()));
        *values[i] = value;
    }
    Image1 = new QLabel(info);
    Image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(Image1, 3720, kRowTop + 3 * kRowStep, 240, 240);
    Image1->setPixmap(LoadPicture(QLatin1String(kWarningPicture), Image1->size()));
    Image1->setAccessibleName(LoadText(app_, 30701));
    Image1->hide();

    // The preview.
    TwipsLabel(this, QStringLiteral("LbGameHeading"), 4440, 120, 720, 240, {.text = LoadText(app_, 3054)});
    TwipsLabel(this, QStringLiteral("LbContentHeading"), 5280, 120, 3120, 240, {.text = LoadText(app_, 3055)});
    Display = new FullWheelPreviewView(this);
    Display->setAccessibleName(LoadText(app_, 3055));
    PlaceTwips(Display, 4440, 390, 3960, 3810);
    SetTextRoom(Display, Display->sizeHint());

    CmdStart = new QPushButton(LoadText(app_, 3052), this);
    CmdStart->setObjectName(QStringLiteral("CmdStart"));
    PlaceTwips(CmdStart, 4440, 4380, 2280, 420);
    CmdStop = new QPushButton(LoadText(app_, 1955), this);
    CmdStop->setObjectName(QStringLiteral("CmdStop"));
    PlaceTwips(CmdStop, 6840, 4380, 1560, 420);
    for (QPushButton* button : {CmdStart, CmdStop}) {
        button->setCursor(Qt::PointingHandCursor);
        // In a dialog an auto-default button answers Enter pressed in another field; without this,
        // Enter in a choice box could start the writing.
        button->setAutoDefault(false);
    }
    CmdStop->setEnabled(false);
    connect(CmdStart, &QPushButton::clicked, this, [this] { CmdStart_Click(); });
    connect(CmdStop, &QPushButton::clicked, this, [this] { CmdStop_Click(); });

    setTabOrder(CboPick, CboNumbers);
    setTabOrder(CboNumbers, CmdStart);
    setTabOrder(CmdStart, CmdStop);

    CentreForm(this);
    setDefaults();
    CboPick->setFocus();
}

// Runs at construction and again after a stopped or failed writing. Clearing and filling CboPick
// changes its index, so the events are disarmed meanwhile; design_ is therefore set by hand and
// recompute() called once, when both boxes agree with it.
void FrmWCreate::setDefaults() {
    events_.disarm();
    CboPick->clear();
    for (int k = FullWheel::MinNumbersPerGame; k <= FullWheel::MaxNumbersPerGame; ++k)
        CboPick->addItem(LoadText(app_, 2855) + QString::number(k));
    CboPick->setCurrentIndex(kDefaultPick - FullWheel::MinNumbersPerGame);
    design_ = FullWheelDesign{kDefaultPick, kDefaultNumbers};
    fillNumbers(kDefaultPick, kDefaultNumbers);
    events_.arm();
    stopFlag_ = false;
    LbStatus->setText(QStringLiteral("0 %"));
    recompute();
}

// Entry i stands for numbersPerGame + i, so chosen must lie between numbersPerGame and 40: for
// pick 6 the value 10 is entry 4, for pick 9 it is entry 1. The guard keeps CboNumbers_Click from
// running on the passing indexes.
void FrmWCreate::fillNumbers(int numbersPerGame, int chosen) {
    const auto quiet = events_.quiet();
    CboNumbers->clear();
    for (int n = numbersPerGame; n <= FullWheel::MaxNumbersWheeled; ++n)
        CboNumbers->addItem(QString::number(n));
    CboNumbers->setCurrentIndex(chosen - numbersPerGame);
}

void FrmWCreate::CboPick_Click() {
    if (!events_.armed() || CboPick->currentIndex() < 0)
        return;
    const int k = CboPick->currentIndex() + FullWheel::MinNumbersPerGame;
    // A new pick drops the numbers chosen before. The default of 10 fits every pick, as the
    // largest is 9.
    design_ = FullWheelDesign{k, kDefaultNumbers};
    fillNumbers(k, kDefaultNumbers);
    recompute();
    CmdStart->setFocus();
}

void FrmWCreate::CboNumbers_Click() {
    if (!events_.armed() || CboNumbers->currentIndex() < 0)
        return;
    design_.numbersWheeled = design_.numbersPerGame + CboNumbers->currentIndex();
    recompute();
    CmdStart->setFocus();
}

// A design over the limit is still computed and previewed in full, only marked by the picture and
// the red count: 6 out of 16 makes 8,008 games and passes, 6 out of 17 makes 12,376 and is marked.
// The refusal itself comes in CmdStart_Click.
void FrmWCreate::recompute() {
    const int k = design_.numbersPerGame, n = design_.numbersWheeled;
    const quint64 games = design_.games();
    const bool tooMany = games > quint64(FullWheel::MaxGames);
    Image1->setVisible(tooMany);
    SetLabelColour(LbGames, tooMany ? kRed : LookColor::DarkBlue);
    LbType->setText(LoadText(app_, 2854));
    LbPick->setText(LoadText(app_, 2855) + QString::number(k));
    LbName->setText(FreeFullWheelName(app_.folders.WheelFolder, design_));
    LbGames->setText(Grouped(qint64(games)));
    LbGuarantee->setText(QString::number(k));
    LbMatch->setText(QString::number(k));
    LbNumbers->setText(QString::number(n));
    LbSize->setText(Grouped(design_.fileSize()) + LoadText(app_, 30052));
    Display->setPreview(PreviewFullWheel(design_));
}

void FrmWCreate::showWriting(bool writing) {
    writing_ = writing;
    CmdStart->setEnabled(!writing);
    CmdStop->setEnabled(writing);
    // Only Stop takes input while the wheel is written: the design stays the one being written.
    CboPick->setEnabled(!writing);
    CboNumbers->setEnabled(!writing);
    // This follows the enabling above, since a disabled button cannot take the focus.
    if (writing)
        CmdStop->setFocus();
}

void FrmWCreate::showProgress(qint64 written, qint64 games) {
    // The division rounds down: 8,007 of 8,008 games give 99, so 100 appears only with the last
    // game. games is at least 1, because WriteFullWheel refuses a design that is not writable
    // before it calls any hook.
    LbStatus->setText(QString::number(written * 100 / games) + QStringLiteral(" %"));
    QCoreApplication::processEvents();  // where Stop, Escape and the close box arrive
}

// After each game, the last one too: a stop asked for is put to the user (10094, No the default).
bool FrmWCreate::stopAsked() {
    if (!stopFlag_)
        return false;
    if (ShowMessage(app_, 10094, {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) ==
        MsgBox::YesPressed)
        return true;
    // After a No both flags go, so a close that led to the question is forgotten too and the
    // window stays open when the wheel is finished. After a Yes closeAfterWriting_ is kept for
    // CmdStart_Click to read.
    stopFlag_ = false;
    closeAfterWriting_ = false;
    return false;
}

void FrmWCreate::CmdStart_Click() {
    if (writing_)
        return;
    if (design_.games() > quint64(FullWheel::MaxGames)) {
        ShowMessage(app_, 10122, {.inBar = Grouped(FullWheel::MaxGames), .buttons = MsgBox::IconStop});
        return;
    }
    // From here on each way out has to put the pointer back.
    SetHourglass();
    // One copy serves the name, the space check and the writing, so they agree whatever happens to
    // design_ while events run.
    const FullWheelDesign design = design_;
    // The name is looked up again, not taken from LbName, since a file may have taken it after the
    // label was filled.
    const QString path = NewFullWheelPath(app_, design);  // 30700 when every name is taken
    if (path.isEmpty()) {
        SetDefaultPointer();
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // The size is known before a game is made: 6 out of 10 gives 210 lines of 19 bytes and 75
    // bytes of header, 4,065 in all.
    if (!CheckDiskSpace(app_, design.fileSize(), name, 10119)) {
        SetDefaultPointer();
        return;
    }
    // Cleared before events run below, so that a Stop clicked there lasts until the first game
    // asks about it.
    stopFlag_ = false;
    closeAfterWriting_ = false;
    showWriting(true);
    QCoreApplication::processEvents();

    // Stays false for a stop as well as for a failure; both go back to the default design, while a
    // written wheel leaves the design on show.
    bool written = false;
    try {
        FullWheelHooks hooks;
        hooks.progress = [this](qint64 count, qint64 games) { showProgress(count, games); };
        hooks.stopRequested = [this] { return stopAsked(); };
        written = WriteFullWheel(*app_.services.fileSystem, path, design, hooks) == FullWheelOutcome::Written;
        LbStatus->setText(QStringLiteral("100 %"));
        SetDefaultPointer();
    } catch (const RuntimeError& error) {
        // The save was never committed: no file is left.
        SetDefaultPointer();
        ShowFileErrorMessage(app_, 10025, error, path);
    }
    if (written)
        ShowMessage(app_, 10067, {.before = name, .buttons = MsgBox::IconInformation, .beep = false});
    else
        setDefaults();
    // Must come before done() below, which only notes a request and returns while writing_ is set.
    showWriting(false);
    // Closes after a stop confirmed with Yes, and also when the writing failed with a close still
    // pending. A finished wheel keeps the window open.
    if (closeAfterWriting_ && !written) {
        closeAfterWriting_ = false;
        done(QDialog::Rejected);
    }
    closeAfterWriting_ = false;
}

void FrmWCreate::CmdStop_Click() {
    if (writing_)
        stopFlag_ = true;  // the writing asks at its next game
}

// Closing while a wheel is written is a Stop: asked at the next game, and the window closes on Yes.
void FrmWCreate::done(int result) {
    if (writing_) {
        stopFlag_ = true;
        closeAfterWriting_ = true;
        return;
    }
    FixedWindow::done(result);
}

void FrmWCreate::closeEvent(QCloseEvent* event) {
    if (writing_) {
        // Without ignore() the window would close while WriteFullWheel is still running and
        // reporting to its labels.
        event->ignore();
        stopFlag_ = true;
        closeAfterWriting_ = true;
        return;
    }
    FixedWindow::closeEvent(event);
}

// Escape while a wheel is written is a Stop; otherwise it closes the window.
void FrmWCreate::keyPressEvent(QKeyEvent* event) {
    // Handled here because a dialog's own Escape leads to done(), which would also ask for the
    // window to close; this way a confirmed stop leaves it open.
    if (writing_ && event->key() == Qt::Key_Escape) {
        CmdStop_Click();
        event->accept();
        return;
    }
    FixedWindow::keyPressEvent(event);
}

void FrmWCreate::mouseMoveEvent(QMouseEvent* event) {
    // Moves arrive without a pressed button because the constructor turned mouse tracking on; the
    // status bar service may be absent.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

bool FrmWCreate::event(QEvent* event) {
    // The window is activated again when the stop question closes; the test of writing_ keeps the
    // hourglass if the writing goes on.
    if (event->type() == QEvent::WindowActivate && !writing_)
        SetDefaultPointer();
    return FixedWindow::event(event);
}
