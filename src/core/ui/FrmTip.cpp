/*
 * Shows one tip at a time from a run of consecutive text ids, with a button for another tip and a
 * check box that can turn the tips off. The offset into that run is app_.settings.TipOrder, which
 * the methods share: Form_Load brings it into range, showTip turns it into a text id, advance
 * moves it on and done stores it. The controls have fixed positions, with no layout, and must
 * exist before Form_Load fills the tip label.
 */
#include "core/ui/FrmTip.h"

#include "core/app_state.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kFirstTip = 24400;
constexpr int kTipCount = 49;  // 24400 to 24448
const QString kPicture = QStringLiteral(":/pictures/tip_bulb.svg");

// The colour shows only because the frame fills its own background. The geometry is relative to
// the parent, so a nested box counts from the corner of the outer one.
QFrame* box(QWidget* parent, const QString& name, const QRect& geometry, quint32 colour) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(colour));
    frame->setPalette(palette);
    return frame;
}
}

FrmTip::FrmTip(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmTip"), 6300, 3780),
      app_(app) {
    QFrame* picture1 = box(this, QStringLiteral("Picture1"), TwipsRect(135, 135, 6000, 2940), LookColor::White);
    picture1->setFrameShape(QFrame::Box);
    QFrame* picture2 =
        box(picture1, QStringLiteral("Picture2"), TwipsRect(0, 0, 870, 2895), LookColor::DarkGrey);
    auto* image1 = new QLabel(picture2);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(TwipsRect(225, 135, 480, 480));
    image1->setPixmap(LoadPicture(kPicture, image1->size()));

    auto* label1 = new QLabel(picture1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(15.75);
    heading.setBold(true);
    heading.setItalic(true);
    label1->setFont(heading);
    QPalette blue = label1->palette();
    blue.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkBlue));
    label1->setPalette(blue);
    label1->move(TwipsToPixels(945), TwipsToPixels(90));

    box(picture1, QStringLiteral("Line1"), QRect(TwipsToPixels(900), TwipsToPixels(540), TwipsToPixels(5940 - 900), 2),
        LookColor::DarkBlue);

    lbTips_ = new QLabel(picture1);
    lbTips_->setObjectName(QStringLiteral("LbTips"));
    lbTips_->setGeometry(TwipsRect(990, 720, 4785, 1995));
    lbTips_->setTextFormat(Qt::PlainText);
    lbTips_->setWordWrap(true);
    lbTips_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont body(QStringLiteral("Arial"));
    body.setPointSizeF(9.75);
    lbTips_->setFont(body);
    // The box behind is white whatever the system colours are, so the text is set to black instead
    // of following a palette that may be light.
    QPalette black = lbTips_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lbTips_->setPalette(black);

    check1_ = new QCheckBox(this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->move(TwipsToPixels(180), TwipsToPixels(3330));
    check1_->setChecked(true);

    cmdNext_ = new QPushButton(this);
    cmdNext_->setObjectName(QStringLiteral("CmdNext"));
    cmdNext_->setGeometry(TwipsRect(3510, 3285, 1140, 330));
    cmdNext_->setCursor(Qt::PointingHandCursor);
    // Enter stays with Close even while this button has the focus.
    cmdNext_->setAutoDefault(false);
    cmdClose_ = new QPushButton(this);
    cmdClose_->setObjectName(QStringLiteral("CmdClose"));
    cmdClose_->setGeometry(TwipsRect(4995, 3285, 1140, 330));
    cmdClose_->setCursor(Qt::PointingHandCursor);
    cmdClose_->setDefault(true);
    connect(cmdNext_, &QPushButton::clicked, this, &FrmTip::CmdNext_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &FrmTip::CmdClose_Click);

    // Texts and pictures in the current language.
    setWindowTitle(LoadText(app_, 652));
    setWindowIcon(QIcon(kPicture));
    label1->setText(LoadText(app_, 651));
    // With no layout to size it, the label has to be told to take the size of its text.
    label1->adjustSize();
    check1_->setText(LoadText(app_, 653));
    check1_->adjustSize();
    cmdClose_->setText(LoadText(app_, 654));
    cmdNext_->setText(LoadText(app_, 655));

    Form_Load();
}

// The range check is made only here, and showTip and advance rely on it. A stored 49 or -1 becomes
// 0.
void FrmTip::Form_Load() {
    // The window that opened this one is left as it is: its chain goes on when this one closes.
    // The tip stands in the middle of the main window (of the screen when there is none).
    CentreOnWindow(this, parentWidget());
    // A stored turn outside the tips starts again at the first one.
    if (app_.settings.TipOrder < 0 || app_.settings.TipOrder >= kTipCount)
        app_.settings.TipOrder = 0;
    showTip();
    advance();
}

// The remainder wraps the last tip to the first: 48 + 1 = 49 gives 0. An offset from 0 to 48 stays
// within those bounds.
void FrmTip::advance() {
    app_.settings.TipOrder = (app_.settings.TipOrder + 1) % kTipCount;
}

// Offset 48 gives text 24448, the last tip.
void FrmTip::showTip() {
    shownTip_ = kFirstTip + app_.settings.TipOrder;
    lbTips_->setText(LoadText(app_, kFirstTip + app_.settings.TipOrder));
}

void FrmTip::CmdNext_Click() {
    advance();
    showTip();
}

void FrmTip::CmdClose_Click() {
    // Only a cleared box writes the setting; a ticked one leaves it as it stands.
    if (!check1_->isChecked()) {
        SetSetting(app_, Setting::ShowTips, FlagText(false));
    }
    accept();
}

// The Close button, the close box and Escape all end here, so the turn is stored whichever is
// used; until then it changes only in memory.
void FrmTip::done(int result) {
    SetSetting(app_, Setting::DisplayTipsOrder, QString::number(app_.settings.TipOrder));
    QDialog::done(result);
}

void FrmTip::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
}
