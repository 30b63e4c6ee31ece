/*
 * Collects the last answers about a lottery, shows them as a summary and saves them. Step 1 reads
 * the controls into draft_.header and prints the summary from it; step 2 saves that same header,
 * so it relies on step 1 having succeeded. The mode decides the title, the starting values and the
 * way of saving. While the user types, one signal records where the comment changed and the next
 * lets fitComment trim it.
 */
#include "databases/ui/FrmNewData5.h"

#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/window_look.h"
#include "databases/ui/lottery_summary_pane.h"
#include "platform/message_boxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

const QString kSavePicture = QStringLiteral(":/pictures/wizard_save.svg");
constexpr int kCommentLength = 30;
// Entry 0 is a filler, so that a day number from 1 to 7 can be used as the index directly.
constexpr int kDayTexts[8] = {0, Txt(1116), Txt(1117), Txt(1118), Txt(1119), Txt(1120), Txt(1121), Txt(1122)};
enum Caption { DrawsCaption, CommentsCaption, MaximumCaption };
constexpr int kCaptionTexts[3] = {Txt(1115), Txt(1114), Txt(875)};

}  // namespace

FrmNewData5::FrmNewData5(AppState& app, const LotteryDraft& draft, Mode mode, QWidget* parent)
    : WizardWindow(app, draft, mode == Mode::NewDatabase ? QStringLiteral("FrmNewData5") : QStringLiteral("FrmEditData3"),
                   6825, 4035, mode == Mode::NewDatabase, parent),
      mode_(mode) {
    Back1 = addPanel(QStringLiteral("Back1"));
    // Sunday to Wednesday on the first line, Thursday to Saturday on the second.
    for (int day = 1; day <= 7; ++day) {
        Weekday[day] = new QCheckBox(Back1);
        Weekday[day]->setObjectName(QStringLiteral("Weekday_%1").arg(day));
        // Four days go on a line: day 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, hence the place
        // 1560, 465.
        const int column = (day - 1) % 4;
        const int row = (day - 1) / 4;
        PlaceTwips(Weekday[day], 120 + column * 1440, 120 + row * 345, 1440, 285);
    }
    captions_[DrawsCaption] = TwipsLabel(Back1, "Label1", 120, 960, 4200, 225);
    for (int draws = 1; draws <= 2; ++draws) {
        OpDraw[draws] = new QRadioButton(QString::number(draws), Back1);
        OpDraw[draws]->setObjectName(QStringLiteral("OpDraw_%1").arg(draws));
        PlaceTwips(OpDraw[draws], 4440 + (draws - 1) * 720, 930, 660, 285);
    }
    captions_[CommentsCaption] = TwipsLabel(Back1, "Label2", 120, 1440, 4200, 225);
    TxtComments = new QPlainTextEdit(Back1);
    TxtComments->setObjectName(QStringLiteral("TxtComments"));
    PlaceTwips(TxtComments, 120, 1680, 4200, 555);
    TxtComments->setTabChangesFocus(true);
    TxtComments->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtComments->installEventFilter(this);
    captions_[MaximumCaption] = TwipsLabel(Back1, "Label3", 120, 2265, 4200, 225);
    // The document reports the place and size of a change before the editor emits textChanged, so
    // fitComment finds both values up to date.
    connect(TxtComments->document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
        changeAt_ = at;
        changeAdded_ = added;
    });
    connect(TxtComments, &QPlainTextEdit::textChanged, this, &FrmNewData5::fitComment);

    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    addPanel(Backgrnd);
    Backgrnd->setFont(QFont(QStringLiteral("Times New Roman"), 9));
    Backgrnd->setFocusPolicy(Qt::TabFocus);

    QWidget* previous = nullptr;
    // Links each control to the one before it; the first call has no predecessor and just starts
    // the chain.
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int day = 1; day <= 7; ++day)
        chain(Weekday[day]);
    chain(OpDraw[1]);
    chain(OpDraw[2]);
    chain(TxtComments);
    chain(Backgrnd);
    chain(ImgCancel);
    chain(ImgNext);

    setCaptions();
    // The summary's longest lines (every day ticked) fit in the user's font: the window grows
    // where they need more than its design width.
    LotteryHeader widest = draft_.header;
    widest.DrawDays = QStringLiteral("1111111");
    widenPanels(LotterySummaryWidth(*Backgrnd, app_, widest));
    CentreForm(this);
    ScratchByte = 1;
    // Comes after the comment signals are connected, so the starting comment passes through
    // fitComment as typed text does.
    fillDrawDays();
    setHeading(1101);
    showPanel(Back1);
    Weekday[1]->setFocus();
}

void FrmNewData5::setCaptions() {
    if (mode_ == Mode::NewDatabase)
        setWindowTitle(LoadText(app_, 851) + QStringLiteral(" - { ") + draft_.header.LotteryName + QStringLiteral(" }"));
    else
        setWindowTitle(LoadText(app_, 1154));
    for (int day = 1; day <= 7; ++day)
        Weekday[day]->setText(LoadText(app_, kDayTexts[day]));
    for (int i = 0; i < 3; ++i)
        captions_[i]->setText(LoadText(app_, kCaptionTexts[i]));
    for (int draws = 1; draws <= 2; ++draws)
        OpDraw[draws]->setAccessibleDescription(captions_[DrawsCaption]->text());
    TxtComments->setAccessibleName(captions_[CommentsCaption]->text());
    TxtComments->setAccessibleDescription(captions_[MaximumCaption]->text().trimmed());
    Backgrnd->setAccessibleName(LoadText(app_, 1205));
}

void FrmNewData5::fillDrawDays() {
    const LotteryHeader& h = draft_.header;
    const bool keno = h.LotteryType == 1;
    if (mode_ == Mode::NewDatabase) {
        // Keno is drawn every day; the other types start on Wednesday and Saturday.
        for (int day = 1; day <= 7; ++day)
            Weekday[day]->setChecked(keno || day == 4 || day == 7);
        OpDraw[1]->setChecked(true);
        TxtComments->setPlainText(LoadText(app_, 1123));
    } else {
        // mid gives an empty string past the end, so a DrawDays shorter than seven characters
        // leaves the remaining days unticked.
        for (int day = 1; day <= 7; ++day)
            Weekday[day]->setChecked(h.DrawDays.mid(day - 1, 1) == QLatin1String("1"));
        // A stored value other than 2 is shown as one draw a day.
        OpDraw[h.DrawsPerDay == 2 ? 2 : 1]->setChecked(true);
        QString comment = h.LotteryComments;
        // The record's CR LF becomes the single line feed that toPlainText returns and fitComment
        // lets pass.
        comment.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        TxtComments->setPlainText(comment);
    }
    // A Keno lottery keeps one draw per draw day.
    OpDraw[1]->setEnabled(!keno);
    OpDraw[2]->setEnabled(!keno);
}

void FrmNewData5::runStep(int step) {
    switch (step) {
    case 1: ShowLotterySummary(); break;
    case 2: save(); break;
    default: break;
    }
}

// Rebuilds DrawDays from the ticks, Sunday first: Wednesday and Saturday alone give "0001001".
// With no day ticked the step is refused before the panel changes, and the string is built anew on
// the next attempt.
void FrmNewData5::ShowLotterySummary() {
    LotteryHeader& h = draft_.header;
    h.DrawDays = QStringLiteral("0000000");
    for (int day = 1; day <= 7; ++day)
        if (Weekday[day]->isChecked())
            h.DrawDays[day - 1] = QLatin1Char('1');
    if (h.DrawDays == QLatin1String("0000000")) {
        ShowMessage(app_, 10030);
        Weekday[1]->setFocus();
        refuse();
        return;
    }
    h.DrawsPerDay = OpDraw[1]->isChecked() ? 1 : 2;
    h.LotteryComments = CommentText(TxtComments->toPlainText());
    setHeading(1205);
    setNextCaption(1128);
    setNextPicture(kSavePicture);
    showPanel(Backgrnd);
    // Runs before the summary is printed, so that what the user reads comes from the same header
    // values that save passes on.
    ResetUnusedValues(h);
    PrintLotteryInfo(*Backgrnd, app_, h);
    ImgNext->setFocus();
}

// Ends the window through finish on success and through reject on failure. A lack of a free name
// is the one outcome that calls refuse instead, and it can arise in the wizard's mode alone.
void FrmNewData5::save() {
    if (mode_ == Mode::NewDatabase) {
        switch (SaveNewDatabase(app_, draft_)) {
        case SaveOutcome::Saved: finish(); break;
        case SaveOutcome::NoFreeName: refuse(); break;  // the summary stays: the user may cancel
        case SaveOutcome::Failed: reject(); break;
        }
        return;
    }
    if (RewriteDatabaseHeader(app_, app_.lottery.DatabasePath, draft_.header))
        finish();
    else
        reject();
}

// The comment keeps to 30 bytes in its record, a line break counting as CR LF, and to characters
// that Windows-1252 holds: what a typed or pasted change brings beyond that is taken out again.
void FrmNewData5::fitComment() {
    // The setPlainText below emits textChanged again; without this guard the method would enter
    // itself.
    if (fitting_)
        return;
    QString text = TxtComments->toPlainText();
    // The reported span may reach past the plain text, because Qt can count the document's closing
    // paragraph mark, so both ends are clamped.
    const int start = qBound(0, changeAt_, int(text.size()));
    int end = qBound(start, changeAt_ + changeAdded_, int(text.size()));
    bool changed = false;
    // Going backwards keeps the positions still to be looked at valid after a removal; end shrinks
    // with the text so that it still marks the end of the new part.
    for (int i = end - 1; i >= start; --i) {
        if (text.at(i) != QLatin1Char('\n') && !FitsWindows1252(QString(text.at(i)))) {
            text.remove(i, 1);
            --end;
            changed = true;
        }
    }
    // A 29-character line with a line break pasted at its end counts 31, so the break is taken out
    // and 29 remain. The length is measured anew after each cut because a break counts double.
    while (CommentLength(text) > kCommentLength) {
        // Cut what the change brought, from its end; failing that (an older text too long), the end.
        const int at = end > start ? end - 1 : int(text.size()) - 1;
        if (at < 0)
            break;
        text.remove(at, 1);
        if (end > start)
            --end;
        changed = true;
    }
    // Cleared so that a later textChanged without a recorded change does not cut at an old span.
    changeAdded_ = 0;
    if (!changed)
        return;
    fitting_ = true;
    TxtComments->setPlainText(text);
    QTextCursor cursor = TxtComments->textCursor();
    // setPlainText puts the cursor at the start; this returns it to just behind what was kept of
    // the change.
    cursor.setPosition(qMin(end, int(text.size())));
    TxtComments->setTextCursor(cursor);
    fitting_ = false;
}

bool FrmNewData5::eventFilter(QObject* watched, QEvent* event) {
    // The selection waits for the event loop, since the mouse press that brings the focus would
    // otherwise clear it by placing the cursor. Editing mode leaves the stored comment unselected.
    if (watched == TxtComments && event->type() == QEvent::FocusIn && mode_ == Mode::NewDatabase)
        QTimer::singleShot(0, TxtComments, [this] { TxtComments->selectAll(); });
    return WizardWindow::eventFilter(watched, event);
}
