/*
 * Shows a draw about to be written, with its date, as two frames of two lines each, and keeps the
 * user's answer for windowResult(). The constructor builds the widgets empty, fills them through
 * SetPreviewCaptions and ShowPreviewNumbers, and only then fixes the window's size, because that
 * size comes from the texts. captions_ and values_ share one numbering, that of Line. answer_
 * changes in CmdUpdate_Click alone; Cancel goes straight to reject. Mouse moves over the window
 * and over the check box put different hints in the status bar.
 */
#include "databases/ui/FrmShowUpdate.h"

#include "core/number_codes.h"
#include "core/settings.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
const QString kPreviewPicture = QStringLiteral(":/pictures/preview_ticket.svg");

// Indexes into captions_ and values_. The constructor computes them as 2 * frame + row, so the
// order here must follow the grid: Reg2 is 2, the first row of the second frame.
enum Line { Reg1, Extra1, Reg2, Extra2 };

// A caption with its access key ("click &OK") as it reads: the key's marker dropped, "&&" kept
// as one "&".
QString WithoutAccessKey(QString text) {
    // The doubled marker is parked as U+0001 so that removing single markers cannot touch it:
    // "A&&B &OK" becomes "A&B OK".
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// Packed numbers as two-digit numbers ("07 15 22"); a byte outside the number alphabet reads "??"
// rather than stopping the preview.
QString NumbersText(const PackedText& packed, const QString& whenEmpty) {
    try {
        return UnpackNumbers(packed, whenEmpty);
    } catch (const RuntimeError&) {
        // One bad byte makes the whole unpacking throw, so the text is rebuilt byte by byte. A
        // negative NumberOfCode marks the bad byte, and the others are padded to two digits, 7 as
        // "07".
        QStringList numbers;
        for (const char byte : TrimBlanks(packed)) {
            const int n = NumberOfCode(byte);
            numbers << (n < 0 ? QStringLiteral("??") : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        }
        return numbers.join(QLatin1Char(' '));
    }
}

}  // namespace

FrmShowUpdate::FrmShowUpdate(AppState& app, const DrawPreview& preview, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmShowUpdate"), 5430, 3930),
      app_(app),
      preview_(preview) {
    // The preview has no close box: OK or Cancel answers it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Without tracking, Qt sends mouse moves only while a button is held, and the status bar hint
    // would not appear on a plain hover.
    setMouseTracking(true);

    // Laid out rather than placed, so that the texts of either language and any font fit: the
    // window keeps its design size unless its texts need more.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));

    auto* top = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFixedSize(TwipsToPixels(480), TwipsToPixels(480));
    image1->setPixmap(LoadPicture(kPreviewPicture, image1->size()));
    top->addWidget(image1, 0, Qt::AlignTop);
    label1_ = TwipsLabel(this, "Label1", 0, 0, 0, 0, LabelLook{});
    label1_->setWordWrap(true);
    top->addWidget(label1_, 1);
    layout->addLayout(top);

    const char* captionNames[4] = {"LbReg1", "LbExtra1", "LbReg2", "LbExtra2"};
    for (int frame = 0; frame < 2; ++frame) {
        frames_[frame] = new QGroupBox(this);
        frames_[frame]->setObjectName(QStringLiteral("Frame%1").arg(frame + 1));
        auto* grid = new QGridLayout(frames_[frame]);
        grid->setColumnStretch(1, 1);
        for (int row = 0; row < 2; ++row) {
            const int line = 2 * frame + row;
            const QString name = QLatin1String(captionNames[line]);
            captions_[line] =
                TwipsLabel(frames_[frame], name, 0, 0, 0, 0, {.alignment = Qt::AlignRight | Qt::AlignVCenter});
            values_[line] = TwipsLabel(frames_[frame], name + QLatin1Char('a'), 0, 0, 0, 0, LabelLook{});
            // A value can be empty, as the fourth line is for Keno; the minimum height keeps its
            // row one text line high.
            values_[line]->setMinimumHeight(captions_[line]->fontMetrics().height());
            SetLabelColour(values_[line], LookColor::DarkBlue);
            grid->addWidget(captions_[line], row, 0);
            grid->addWidget(values_[line], row, 1);
        }
        layout->addWidget(frames_[frame]);
    }

    auto* dateLine = new QHBoxLayout;
    label2_ = TwipsLabel(this, "Label2", 0, 0, 0, 0, {.alignment = Qt::AlignRight | Qt::AlignVCenter});
    lbDate_ = TwipsLabel(this, "LbDate", 0, 0, 0, 0, LabelLook{});
    SetLabelColour(lbDate_, LookColor::DarkBlue);
    dateLine->addWidget(label2_);
    dateLine->addWidget(lbDate_, 1);
    layout->addLayout(dateLine);

    check1_ = new QCheckBox(this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // The box writes its own hint: its mouse moves do not reach the window's.
    check1_->installEventFilter(this);
    // Tracking is set per widget and not inherited, so the box needs its own for eventFilter to
    // see hovering moves.
    check1_->setMouseTracking(true);
    check1_->setAttribute(Qt::WA_NoMousePropagation);
    layout->addWidget(check1_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdUpdate_ = new QPushButton(this);
    cmdUpdate_->setObjectName(QStringLiteral("CmdUpdate"));
    cmdUpdate_->setMinimumSize(TwipsToPixels(1080), TwipsToPixels(390));
    cmdUpdate_->setCursor(Qt::PointingHandCursor);
    cmdUpdate_->setDefault(true);
    cmdCancel_ = new QPushButton(this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setMinimumSize(TwipsToPixels(1080), TwipsToPixels(390));
    cmdCancel_->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(cmdUpdate_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    connect(cmdUpdate_, &QPushButton::clicked, this, &FrmShowUpdate::CmdUpdate_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A click on the box hands the focus back to OK, so Enter still confirms after ticking. Only
    // the user's action emits clicked; a change made by code would not move the focus.
    connect(check1_, &QCheckBox::clicked, this, [this] { cmdUpdate_->setFocus(); });
    setTabOrder(check1_, cmdUpdate_);
    setTabOrder(cmdUpdate_, cmdCancel_);

    // Both fills must come before the measuring below, which would otherwise see empty labels.
    SetPreviewCaptions();
    ShowPreviewNumbers();
    // The design size, or more where the texts need it.
    const int width = qMax(TwipsToPixels(5430), layout->minimumSize().width());
    // label1_ wraps, so the height depends on the width: the width is settled first and the height
    // asked for at that width.
    setFixedSize(width, qMax(TwipsToPixels(3930), layout->totalHeightForWidth(width)));
    FitWindowTexts(this);
    CentreForm(this);
    cmdUpdate_->setFocus();
}

void FrmShowUpdate::SetPreviewCaptions() {
    setWindowTitle(LoadText(app_, 1311));
    setWindowIcon(QIcon(kProgramPicture));
    label1_->setText(WithoutAccessKey(LoadText(app_, 1308)));
    label2_->setText(LoadText(app_, 1307));
    check1_->setText(LoadText(app_, 1309));
    cmdUpdate_->setText(LoadText(app_, 1354));
    cmdCancel_->setText(LoadText(app_, 56));
    try {
        // A date that cannot be formatted shows text 751, the same text that stands for a value
        // that does not apply, and the preview still opens.
        lbDate_->setText(FormatPackedDate(preview_.EntryDrawDate, QString::number(app_.settings.LanguageIndex)));
    } catch (const RuntimeError&) {
        lbDate_->setText(LoadText(app_, 751));
    }
}

// Works out the captions, texts and grey marks of the four lines by lottery type, then writes them
// all in one loop. An entry a branch leaves unset comes out blank and enabled.
void FrmShowUpdate::ShowPreviewNumbers() {
    const DrawGroups& draw = preview_.draw;
    const QString notApplicable = LoadText(app_, 751);
    QString texts[4];
    QString captions[4];
    bool grey[4] = {};
    if (app_.lottery.LotteryType == 1) {
        // Keno: up to thirty numbers, ten to a line.
        frames_[0]->setTitle(LoadText(app_, 1301));
        frames_[1]->setTitle(QString());
        captions[Reg1] = LoadText(app_, 1312);
        // Each byte is one number, so the cuts are made by position: twenty-two numbers fill the
        // lines with 10, 10 and 2. The fourth line stays blank.
        texts[Reg1] = NumbersText(draw.Draw1Numbers.mid(0, 10), QString());
        texts[Extra1] = NumbersText(draw.Draw1Numbers.mid(10, 10), QString());
        texts[Reg2] = NumbersText(draw.Draw1Numbers.mid(20, 10), QString());
    } else {
        frames_[0]->setTitle(LoadText(app_, 1302));
        frames_[1]->setTitle(LoadText(app_, 1303));
        const QString extrasCaption = LoadText(app_, app_.lottery.LotteryType == 3 ? 1306 : 1305);
        captions[Reg1] = captions[Reg2] = LoadText(app_, 1304);
        captions[Extra1] = captions[Extra2] = extrasCaption;
        // An empty first set of main numbers shows as blank, while the other three groups fall
        // back to the not-applicable text.
        texts[Reg1] = NumbersText(draw.Draw1Numbers, QString());
        texts[Extra1] = NumbersText(draw.Draw1Extras, notApplicable);
        texts[Reg2] = NumbersText(draw.Draw2Numbers, notApplicable);
        texts[Extra2] = NumbersText(draw.Draw2Extras, notApplicable);
        // The two tests add up. With extra balls but no second draw, Extra1 stays enabled while
        // Reg2 and Extra2 go grey; without extra balls both extra lines are grey whatever the draw
        // holds.
        if (app_.lottery.ExtraBallCount == 0)
            grey[Extra1] = grey[Extra2] = true;
        // Blanks are trimmed first, so a field holding nothing but blanks counts as no second
        // draw.
        if (TrimBlanks(draw.Draw2Numbers).isEmpty())
            grey[Reg2] = grey[Extra2] = true;
    }
    for (int line = 0; line < 4; ++line) {
        captions_[line]->setText(captions[line]);
        values_[line]->setText(texts[line]);
        // A greyed line is one that does not apply: it reads as unavailable too.
        captions_[line]->setEnabled(!grey[line]);
        values_[line]->setEnabled(!grey[line]);
    }
}

void FrmShowUpdate::CmdUpdate_Click() {
    // Set before accept(), so that the answer is already true when the dialog ends and its opener
    // reads it.
    answer_.PreviewConfirmed = true;
    // The tick is looked at only here: ticking the box and then cancelling leaves the setting
    // alone.
    if (check1_->isChecked())
        SetSetting(app_, Setting::UpdateWarning, FlagText(false));
    accept();
}

void FrmShowUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // An hourglass still set when the preview appears would stay over a window that waits for an
    // answer.
    SetDefaultPointer();
}

void FrmShowUpdate::mouseMoveEvent(QMouseEvent* event) {
    // The status bar is an optional service; with a null pointer the hint is skipped.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 1311));
    QDialog::mouseMoveEvent(event);
}

bool FrmShowUpdate::eventFilter(QObject* watched, QEvent* event) {
    // Enter is handled as well as the moves, so the hint changes as soon as the pointer reaches
    // the box. The event is not consumed: the box still gets it for its own drawing and clicks.
    if (watched == check1_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) &&
        app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 21301));
    return QDialog::eventFilter(watched, event);
}
