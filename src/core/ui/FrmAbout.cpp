/*
 * Shows the program's details, with three clickable labels and a banner that reacts to a Shift
 * press. The constructor creates the controls, lets SetTexts fill them, and only then measures the
 * layout and fixes the window's size. Label2_Click runs SetTexts again after the user information
 * window, so the owner and organization come from the current settings. The other two clicks hand
 * a target to OpenDocument.
 */
#include "core/ui/FrmAbout.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/member_info.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
const QString kSidePicture = QStringLiteral(":/pictures/about_side.svg");
const QString kBannerPicture = QStringLiteral(":/pictures/about_banner.svg");
}  // namespace

FrmAbout::FrmAbout(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmAbout"), 6015, 3735),
      app_(app) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, TwipsToPixels(120), TwipsToPixels(120));
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFixedSize(TwipsToPixels(900), TwipsToPixels(3735));
    // The picture is loaded at the label's size, so setFixedSize has to come first.
    image1->setPixmap(LoadPicture(kSidePicture, image1->size()));
    layout->addWidget(image1);

    auto* right = new QVBoxLayout;
    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setFixedSize(TwipsToPixels(4980), TwipsToPixels(795));
    image2_->setPixmap(LoadPicture(kBannerPicture, image2_->size()));
    // A QLabel has no click signal, so this window watches the banner's events itself in
    // eventFilter.
    image2_->installEventFilter(this);
    right->addWidget(image2_);
    lbVersion_ = TwipsLabel(this, "LbVersion", 0, 0, 0, 0, LabelLook{});
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lbVersion_->setFont(bold);
    right->addWidget(lbVersion_);

    auto* grid = new QGridLayout;
    label2_ = new LinkButton(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setColour(LookColor::Black);
    userName_ = TwipsLabel(this, "UserName", 0, 0, 0, 0, {.colour = LookColor::DarkRed});
    compName_ = TwipsLabel(this, "CompName", 0, 0, 0, 0, {.colour = LookColor::DarkRed});
    label3_ = TwipsLabel(this, "Label3", 0, 0, 0, 0, LabelLook{});
    label4_ = new LinkButton(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label6_ = TwipsLabel(this, "Label6", 0, 0, 0, 0, LabelLook{});
    label5_ = new LinkButton(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    // These two look like links from the start; label2_ stays black without an underline until the
    // mouse is over it.
    for (LinkButton* link : {label4_, label5_}) {
        link->setColour(LookColor::DarkBlue);
        link->setUnderlined(true);
    }
    grid->addWidget(label2_, 0, 0);
    grid->addWidget(userName_, 0, 1);
    grid->addWidget(compName_, 1, 1);
    grid->addWidget(label3_, 2, 0);
    grid->addWidget(label4_, 2, 1);
    grid->addWidget(label6_, 3, 0);
    grid->addWidget(label5_, 3, 1);
    grid->setColumnStretch(1, 1);
    right->addLayout(grid);
    // The stretch takes the spare height, which keeps the banner, version and grid together at the
    // top.
    right->addStretch(1);
    layout->addLayout(right, 1);

    // "Registered to" turns dark red under the mouse.
    connect(label2_, &LinkButton::hovered, this, [this] { label2_->setColour(LookColor::DarkRed); });
    connect(label2_, &LinkButton::left, this, [this] { label2_->setColour(LookColor::Black); });
    connect(label2_, &LinkButton::clicked, this, &FrmAbout::Label2_Click);
    connect(label4_, &LinkButton::clicked, this, &FrmAbout::Label4_Click);
    connect(label5_, &LinkButton::clicked, this, &FrmAbout::Label5_Click);
    setTabOrder(label2_, label4_);
    setTabOrder(label4_, label5_);

    // The texts must be in place before the layout is measured, or the sizes below would be those
    // of empty labels.
    SetTexts();
    // The design width of 6015 twips is the least; longer texts widen the window. The height is
    // asked for last because wrapped text needs a height that depends on the width.
    const int width = qMax(TwipsToPixels(6015), layout->minimumSize().width());
    setFixedSize(width, qMax(TwipsToPixels(3735), layout->totalHeightForWidth(width)));
    FitWindowTexts(this);
    CentreForm(this);
}

// Also runs while the window is open, so it sets texts only: the fixed size found in the
// constructor is not computed again.
void FrmAbout::SetTexts() {
    setWindowTitle(LoadText(app_, 51));
    setWindowIcon(QIcon(kProgramPicture));
    lbVersion_->setText(LoadText(app_, 64));
    label2_->setText(LoadText(app_, 11));
    // Tells the layout that the size hint may have changed with the new caption, so that the grid
    // gives the label its room.
    label2_->updateGeometry();
    userName_->setText(ShownMemberText(app_.settings.WindowsOwner));
    compName_->setText(ShownMemberText(app_.settings.WindowsOrganization));
    // A screen reader would otherwise read the owner's name without saying what it is; the caption
    // of label2_ is reused without its outer spaces.
    userName_->setAccessibleName(LoadText(app_, 11).trimmed());
    label3_->setText(LoadText(app_, 201));
    label4_->setText(LoadText(app_, 65));
    label6_->setText(LoadText(app_, 202));
    label5_->setText(LoadText(app_, 66));
}

void FrmAbout::Label2_Click() {
    SetHourglass();
    // Lets waiting events, such as repaints, run before the next window is opened.
    QCoreApplication::processEvents();
    OpenWindow(app_, Windows::FrmMemberInfo);
    SetDefaultPointer();
    // The names may have changed.
    SetTexts();
}

void FrmAbout::Label4_Click() {
    SetHourglass();
    Pause(app_, 0.5);
    OpenDocument(app_, 0, LoadText(app_, 65), QString(), 10002, label4_->text());
    SetDefaultPointer();
}

void FrmAbout::Label5_Click() {
    SetHourglass();
    Pause(app_, 0.5);
    // The prefix makes the target a mail link, while label5_ goes on showing the bare text.
    OpenDocument(app_, 0, QStringLiteral("mailto:") + LoadText(app_, 66), QString(), 10003, label5_->text());
    SetDefaultPointer();
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // The type test also guards the cast below: only a mouse event may be read as QMouseEvent. The
    // button is not tested, so a press of any mouse button counts.
    if (watched == image2_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Shift alone: with Ctrl or Alt as well, nothing.
        const Qt::KeyboardModifiers keys =
            mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // Other modifier bits, such as the keypad's, were masked out above, so a plain comparison
        // is enough; Shift with Ctrl leaves two bits and fails it.
        if (keys == Qt::ShiftModifier) {
            OpenWindow(app_, Windows::FrmDRX);
            // The press is used up here and does not reach the label.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The code that opens a window may have set the hourglass, as Label2_Click does; it ends once
    // this window shows.
    SetDefaultPointer();
}
