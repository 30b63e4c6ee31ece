#include "databases/ui/FrmAddEntry.h"

#include "core/file_services.h"
#include "core/formatting.h"
#include "core/help.h"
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
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");

// The five commands: caption, hint and picture.
struct Command {
    int caption;
    int hint;
    const char* picture;
};
constexpr Command kCommands[] = {
    {Txt(1614), Txt(21601), ":/pictures/command_help.svg"}, {Txt(1256), Txt(21251), ":/pictures/command_undo.svg"},
    {Txt(1264), Txt(21252), ":/pictures/command_clear.svg"}, {Txt(1265), Txt(21253), ":/pictures/date_calendar.svg"},
    {Txt(1267), Txt(21255), ":/pictures/command_add.svg"},
};
enum { Help, Undo, Clear, Date, Add };

// A heading's rule line, dark red as the heading.
void Rule(QWidget* parent, const char* name, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), 1);
    line->setAutoFillBackground(true);
    QPalette rule = line->palette();
    rule.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkRed));
    line->setPalette(rule);
}

// Packed numbers as "07 15 22", or the text given for an empty group; a byte outside the number
// alphabet reads "??" rather than stopping the pane.
QString Numbers(const PackedText& packed, const QString& whenEmpty) {
    try {
        return UnpackNumbers(packed, whenEmpty);
    } catch (const RuntimeError&) {
        return QStringLiteral("??");
    }
}

}  // namespace

FrmAddEntry::FrmAddEntry(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmAddEntry"), 9150, 3930),
      app_(app) {
    setMouseTracking(true);

    // The panes and the notes use the small type of the old windows; the right half widens when
    // the status pane's longest line (fifteen Keno numbers) needs more room in this type.
    Back1 = new InfoPaneView(this);
    Back2 = new InfoPaneView(this);
    QFont small = Back2->font();
    const int keno = 600 + PixelsToTwips(QFontMetrics(small).horizontalAdvance(QStringLiteral("00 ").repeated(15))) + 120;
    const int widen = qMax(0, keno - 4350);
    const int right = 4680 + widen / 2;  // the left half takes its share too, for long dates
    setFixedSize(TwipsToPixels(9150 + widen), TwipsToPixels(3930));
    FitWindowTexts(this);

    // Upper left: the entry box and the date of the draw.
    const int leftWidth = right - 360;
    auto* label3 = TwipsLabel(this, "Label3", 120, 90, leftWidth, 240, LookColor::DarkRed);
    label3->setText(LoadText(app_, 1260));
    Rule(this, "Line3", 120, 345, leftWidth);
    TxtNum = new QLineEdit(this);
    TxtNum->setObjectName(QStringLiteral("TxtNum"));
    PlaceTwips(TxtNum, 120, 480, 540, 360);
    TxtNum->setMaxLength(2);
    TxtNum->setAlignment(Qt::AlignCenter);
    TxtNum->setInputMethodHints(Qt::ImhDigitsOnly);
    // Grey once the draw is complete.
    QPalette complete = TxtNum->palette();
    complete.setColor(QPalette::Disabled, QPalette::Base, ColorFromBgr(LookColor::Background));
    TxtNum->setPalette(complete);
    // Text reaches the box only as typed digits or through the window's own paste.
    TxtNum->setContextMenuPolicy(Qt::NoContextMenu);
    TxtNum->setAcceptDrops(false);
    TxtNum->setDragEnabled(false);
    TxtNum->setAccessibleName(label3->text());
    TxtNum->installEventFilter(this);
    label3->setBuddy(TxtNum);
    connect(TxtNum, &QLineEdit::textChanged, this, &FrmAddEntry::numberTyped);

    // The date may take two lines in a long language.
    LbDraw = TwipsLabel(this, "LbDraw", 780, 450, leftWidth - 660, 420, LookColor::DarkBlue);
    LbDraw->setWordWrap(true);
    LbDraw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LbDraw->setMouseTracking(true);
    LbDraw->setToolTip(LoadText(app_, 30521));
    LbDraw->installEventFilter(this);
    auto* label4 = TwipsLabel(this, "Label4", 120, 975, leftWidth, 210);
    label4->setText(LoadText(app_, 1261));
    auto* label5 = TwipsLabel(this, "Label5", 120, 1185, leftWidth, 210);
    label5->setText(LoadText(app_, 1268));
    for (QLabel* label : {LbDraw, label4, label5})
        label->setFont(small);

    // Lower left: the information pane.
    auto* label2 = TwipsLabel(this, "Label2", 120, 1500, leftWidth, 240, LookColor::DarkRed);
    label2->setText(LoadText(app_, 1108));
    Rule(this, "Line2", 120, 1755, leftWidth);
    Back1->setObjectName(QStringLiteral("Back1"));
    Back1->setAccessibleName(label2->text());
    Back1->setColumns(80, 1900, 90);
    PlaceTwips(Back1, 120, 1860, leftWidth, 1920);
    Back1->installEventFilter(this);

    // Upper right: the status pane.
    const int rightWidth = 4350 + widen - widen / 2;
    auto* label1 = TwipsLabel(this, "Label1", right, 90, rightWidth, 240, LookColor::DarkRed);
    label1->setText(LoadText(app_, 1259));
    Rule(this, "Line1", right, 345, rightWidth);
    Back2->setObjectName(QStringLiteral("Back2"));
    Back2->setAccessibleName(label1->text());
    Back2->setColumns(80, 2800, 90);
    PlaceTwips(Back2, right, 480, rightWidth, 2040);
    Back2->installEventFilter(this);

    // Lower right: the five commands, their frame flush with the pane's right edge.
    ButtonRowLayout row;
    row.left = right + rightWidth - 3945;
    row.top = 2880;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    connect(commands_, &PictureButtonRow::clicked, this, &FrmAddEntry::Img_Click);
    setTabOrder(TxtNum, commands_->button(Help));
    for (int i = Help; i < Add; ++i)
        setTabOrder(commands_->button(i), commands_->button(i + 1));

    CentreForm(this);
    if (!readHeader()) {
        // Nothing can be added to a database whose header cannot be read: the window closes as
        // soon as it is shown.
        TxtNum->setEnabled(false);
        for (int i = Undo; i <= Add; ++i)
            commands_->setButtonEnabled(i, false);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    captionWindow();
    ResetEntry();
}

// The header of the database is read from its file: the records are laid out by what the file
// says, never by what a window previewed.
bool FrmAddEntry::readHeader() {
    try {
        ReloadLottery(app_);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 30522, error);
        entry_.setLottery(LotteryHeader());
        return false;
    }
    entry_.setLottery(app_.lottery);
    return true;
}

void FrmAddEntry::captionWindow() {
    setWindowTitle(LoadText(app_, 1251) + app_.lottery.LotteryName);
    setWindowIcon(QIcon(kProgramPicture));
    commands_->setDefaultHint(LoadText(app_, 1251) + app_.lottery.LotteryName);
}

// ---- The panes ----------------------------------------------------------------------------------

void FrmAddEntry::ShowEntryInfo() {
    const LoadedLottery& lottery = app_.lottery;
    const bool draws = lottery.LastRecord >= 10;
    const QString none = LoadText(app_, 751);
    const auto date = [this](const PackedText& code) { return LongDrawDate(app_, code); };
    const quint32 blue = LookColor::DarkBlue;
    Back1->setLines({
        {LoadText(app_, 758), lottery.CountryName, blue},
        {LoadText(app_, 759), lottery.StateName, blue},
        {LoadText(app_, 760), lottery.LotteryName, blue},
        {LoadText(app_, 763), draws ? date(lottery.FirstDrawDate) : none, blue},
        {LoadText(app_, 762), draws ? FormatNumber(lottery.LastRecord - 9, QStringLiteral("###,###")) : QStringLiteral("0"), blue},
        {LoadText(app_, 764), draws ? date(lottery.LastDrawDate) : none, blue},
        {LoadText(app_, 1106), QString::number(lottery.DrawsPerDay), blue},
        {LoadText(app_, 1258),
         entry_.ReadyToAdd() ? LoadText(app_, 2361) + LoadText(app_, 1262) : LoadText(app_, 2362), LookColor::DarkRed},
    });
    LbDraw->setText(LoadText(app_, 1263) + date(lottery.EntryDrawDate));
}

void FrmAddEntry::ShowEntryStatus() {
    const DrawGroups draw = entry_.groups();
    const QString arrow = LoadText(app_, 1257);
    const QString notSelected = LoadText(app_, 911);
    const QString notApplicable = LoadText(app_, 1113);
    const quint32 red = LookColor::DarkRed, blue = LookColor::DarkBlue, grey = LookColor::DarkGrey,
                  black = LookColor::Black;
    QList<InfoPaneView::Line> lines;
    using Line = InfoPaneView::Line;
    if (app_.lottery.LotteryType == 1) {
        lines << Line{LoadText(app_, 1252), QString::number(entry_.target(DrawEntry::Reg1)), red, false, 0, black, 80, 2400}
              << Line{LoadText(app_, 1253), notApplicable, red, false, 0, black, 80, 2400}
              << Line{arrow, Numbers(draw.Draw1Numbers.mid(0, 15), notSelected), blue, false, 90, black, 120, 600}
              << Line{arrow, Numbers(draw.Draw1Numbers.mid(15, 15), notSelected), blue, false, 0, black, 120, 600};
    } else {
        const bool extras = app_.lottery.ExtraBallCount > 0;
        const bool twoDraws = app_.lottery.DrawsPerDay == 2;
        lines << Line{LoadText(app_, 1252), QString::number(app_.lottery.BallsDrawn), red, false, 0, black, 80, 2800}
              << Line{LoadText(app_, 1253), QString::number(app_.lottery.ExtraBallCount), red, false, 0, black, 80, 2800}
              << Line{LoadText(app_, 1254), QString(), black, false, 90, black, 80, 2800}
              << Line{arrow, Numbers(draw.Draw1Numbers, notSelected), blue, false, 0, black, 120, 600}
              << (extras ? Line{arrow, Numbers(draw.Draw1Extras, notSelected), blue, false, 0, black, 120, 600}
                         : Line{arrow, notApplicable, grey, false, 0, black, 120, 600})
              << Line{LoadText(app_, 1255), QString(), black, false, 90, twoDraws ? black : grey, 80, 2800};
        if (twoDraws)
            lines << Line{arrow, Numbers(draw.Draw2Numbers, notSelected), blue, false, 0, black, 120, 600}
                  << Line{arrow, Numbers(draw.Draw2Extras, notSelected), blue, false, 0, black, 120, 600};
        else
            lines << Line{arrow, notApplicable, grey, false, 0, black, 120, 600}
                  << Line{arrow, notApplicable, grey, false, 0, black, 120, 600};
    }
    Back2->setLines(lines);

    // The box takes numbers until the draw is complete; then the focus goes to Add, so that
    // Enter adds the draw.
    const bool complete = entry_.ReadyToAdd();
    const bool hadFocus = TxtNum->hasFocus();
    TxtNum->setEnabled(!complete);
    if (complete && hadFocus)
        commands_->button(Add)->setFocus();
    ShowEntryInfo();
}

// ---- The entry ---------------------------------------------------------------------------------

void FrmAddEntry::ResetEntry() {
    entry_.reset();
    app_.lottery.EntryDrawDate = app_.lottery.NextDrawDate;
    rewriting_ = true;
    TxtNum->clear();
    rewriting_ = false;
    TxtNum->setEnabled(true);
    resortRequested_ = false;
    ShowEntryStatus();
}

void FrmAddEntry::UndoLastEntry() {
    entry_.undo();
    ShowEntryStatus();
}

void FrmAddEntry::focusEntry() {
    if (TxtNum->isEnabled())
        TxtNum->setFocus();
    else
        commands_->button(Add)->setFocus();
}

void FrmAddEntry::numberTyped(const QString& text) {
    if (rewriting_)
        return;
    const QString digits = text.trimmed();
    if (digits.size() != 2)
        return;  // a single digit waits for the second one
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!isDigit(digits.at(0)) || !isDigit(digits.at(1))) {
        // Only digits reach the box; anything else that got in is dropped.
        rewriting_ = true;
        TxtNum->clear();
        rewriting_ = false;
        return;
    }
    const std::optional<DrawEntry::Refusal> refusal = entry_.enter(digits.toInt());
    if (refusal) {
        if (refusal->message == 10137)
            ShowMessage(app_, 10137,
                        {.inBar = QString::number(refusal->lowest), .after = QString::number(refusal->highest) + QStringLiteral(" !")});
        else
            ShowMessage(app_, refusal->message);
        ++refusals_;
        // Both digits stay, selected, so that the next two replace them.
        TxtNum->setSelection(0, 2);
        if (TxtNum->isEnabled())
            TxtNum->setFocus();
        return;
    }
    rewriting_ = true;
    TxtNum->clear();
    rewriting_ = false;
    ShowEntryStatus();
}

// Digits, Backspace and the keys that type nothing pass; Enter adds the draw; Ctrl+V pastes; any
// other character is refused.
bool FrmAddEntry::keyOfTheBox(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!busy_ && !pasting_)
            commands_->button(Add)->click();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteNumbers();
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return false;
    ShowMessage(app_, 10021);
    return true;
}

void FrmAddEntry::PasteNumbers() {
    if (pasting_ || busy_)
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QStringList numbers = PastedNumbers(clipboard ? clipboard->text() : QString(), NumbersPerDrawDay(app_.lottery));
    if (numbers.isEmpty())
        return;
    pasting_ = true;
    const int refusedBefore = refusals_;
    try {
        for (const QString& number : numbers) {
            // Each number goes through the box exactly as typed digits do.
            TxtNum->setText(number);
            Pause(app_, 0.1);
        }
    } catch (const RuntimeError&) {
        pasting_ = false;
        Img_Click(Clear);
        return;
    }
    pasting_ = false;
    // A number refused while the box was closed (a complete draw overfilled) leaves the focus
    // where it was: it goes to the box now, or to Add when the draw is complete.
    if (refusals_ != refusedBefore)
        focusEntry();
}

// ---- The commands ------------------------------------------------------------------------------

void FrmAddEntry::Img_Click(int index) {
    if (pasting_ || busy_)
        return;
    switch (index) {
    case Help: help(); break;
    case Undo:
    case Clear:
        if (index == Undo)
            UndoLastEntry();
        else
            ResetEntry();
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->clear();
        focusEntry();
        break;
    case Date: chooseDate(); break;
    case Add: AddDraw(); break;
    default: break;
    }
}

void FrmAddEntry::help() {
    busy_ = true;
    SetHourglass();
    ShowHelp(app_);
    SetDefaultPointer();
    busy_ = false;
}

void FrmAddEntry::chooseDate() {
    busy_ = true;
    SetHourglass();
    const std::optional<PickedDate> picked = OpenWindow(app_, Windows::FrmDate, PickerMode::Add);
    SetDefaultPointer();
    if (picked) {
        app_.lottery.EntryDrawDate = picked->EntryDrawDate;
        // An earlier date of this draw that asked for a resort still asks for it.
        resortRequested_ = resortRequested_ || picked->ResortRequested;
    }
    busy_ = false;
    // The numbers entered stay; the pane and the date label show the date now chosen.
    ShowEntryInfo();
    focusEntry();
}

void FrmAddEntry::AddDraw() {
    if (!entry_.ReadyToAdd()) {
        ShowMessage(app_, 10044);
        return;
    }
    if (app_.lottery.LastRecord >= MaxDatabaseRecords) {
        ShowMessage(app_, 30520);
        return;
    }
    busy_ = true;
    bool confirmed = true;
    if (app_.settings.UpdateWarning) {
        const std::optional<PreviewAnswer> answer =
            OpenWindow(app_, Windows::FrmShowUpdate, DrawPreview{entry_.groups(), app_.lottery.EntryDrawDate});
        confirmed = answer && answer->PreviewConfirmed;
    }
    if (!confirmed) {
        busy_ = false;
        focusEntry();
        return;
    }

    const QByteArray content = entry_.content();
    WriteDrawUnderStandby(app_, resortRequested_, [&] {
        AppendDrawRecord(*app_.services.fileSystem, app_.lottery.DatabasePath, content, app_.lottery.EntryDrawDate);
    });
    // Written or not, the entry starts again on the header as the file now has it.
    readHeader();
    ResetEntry();
    busy_ = false;
    focusEntry();
}

// ---- Events ------------------------------------------------------------------------------------

void FrmAddEntry::reject() {
    // A paste or a command under way finishes first.
    if (pasting_ || busy_)
        return;
    QDialog::reject();
}

void FrmAddEntry::closeEvent(QCloseEvent* event) {
    if (pasting_ || busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmAddEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    focusEntry();
}

void FrmAddEntry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!busy_ && !pasting_)
            commands_->button(Add)->click();
        return;
    }
    // Ctrl+V from anywhere but the box (which pastes by its key filter, and never reaches here).
    if (event->matches(QKeySequence::Paste)) {
        PasteNumbers();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmAddEntry::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 1251) + app_.lottery.LotteryName);
    commands_->resetLook();
    QDialog::mouseMoveEvent(event);
}

bool FrmAddEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtNum && event->type() == QEvent::KeyPress)
        return keyOfTheBox(static_cast<QKeyEvent*>(event));
    if ((watched == Back1 || watched == Back2) && event->type() == QEvent::MouseMove)
        commands_->resetLook();
    if (watched == LbDraw) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            PasteNumbers();
            return true;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            commands_->resetLook();
            if (app_.services.statusBar)
                app_.services.statusBar->setTips(LoadText(app_, 30521));
        }
    }
    return QDialog::eventFilter(watched, event);
}
