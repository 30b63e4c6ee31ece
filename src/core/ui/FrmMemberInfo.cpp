/*
 * Lets the user change the owner and organization names held in the settings. The constructor
 * fills two boxes from the settings, and CmdModify_Click passes their contents to
 * ModifyMemberInfo, which accepts them or names the field it refuses. A refusal goes through
 * refuse() and keeps the window open; success and a reported error both close it with accept().
 * Cancel closes it without touching the settings.
 */
#include "core/ui/FrmMemberInfo.h"

#include "core/app_state.h"
#include "core/member_info.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
const QString kPicture = QStringLiteral(":/pictures/member_info.svg");

// The captions of the boxes, placed by the window's layout.
const LabelLook kCaptionLook{.colour = LookColor::DarkBlue, .alignment = Qt::AlignRight | Qt::AlignVCenter};

// The label must exist already, since the box becomes its buddy: a shortcut letter in the caption
// then moves the focus to the box. The parent owns the new box.
QLineEdit* box(QWidget* parent, const QString& name, QLabel* label) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFrame(false);
    label->setBuddy(edit);
    return edit;
}
}  // namespace

FrmMemberInfo::FrmMemberInfo(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmMemberInfo"), 6315, 2355),
      app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    auto* top = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFixedSize(TwipsToPixels(480), TwipsToPixels(480));
    image1->setPixmap(LoadPicture(kPicture, image1->size()));
    top->addWidget(image1, 0, Qt::AlignTop);
    auto* label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    top->addWidget(label1, 1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    // Both captions are made before the boxes because box() needs them.
    label2_ = TwipsLabel(this, "Label2", 0, 0, 0, 0, kCaptionLook);
    label3_ = TwipsLabel(this, "Label3", 0, 0, 0, 0, kCaptionLook);
    txtOwner_ = box(this, QStringLiteral("TxtOwner"), label2_);
    txtOrganization_ = box(this, QStringLiteral("TxtOrganization"), label3_);
    grid->addWidget(label2_, 0, 0);
    grid->addWidget(txtOwner_, 0, 1);
    grid->addWidget(label3_, 1, 0);
    grid->addWidget(txtOrganization_, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // Enter in either box therefore presses Cancel, not Modify.
    cmdCancel->setDefault(true);
    auto* cmdModify = new QPushButton(this);
    cmdModify->setObjectName(QStringLiteral("CmdModify"));
    // Inside a dialog a push button is auto-default and would take over Enter when it has the
    // focus; switching that off leaves Enter with Cancel.
    cmdModify->setAutoDefault(false);
    // The order of this list sets the places: Modify stands left of Cancel although it was created
    // second.
    for (QPushButton* cmd : {cmdModify, cmdCancel}) {
        cmd->setMinimumSize(TwipsToPixels(1215), TwipsToPixels(375));
        buttons->addWidget(cmd);
    }
    layout->addLayout(buttons);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdModify, &QPushButton::clicked, this, &FrmMemberInfo::CmdModify_Click);

    setWindowTitle(LoadText(app_, 51));
    setWindowIcon(QIcon(kProgramPicture));
    label1->setText(LoadText(app_, 4651));
    label2_->setText(LoadText(app_, 4652));
    label3_->setText(LoadText(app_, 4653));
    txtOwner_->setAccessibleName(LoadText(app_, 4652));
    txtOrganization_->setAccessibleName(LoadText(app_, 4653));
    cmdCancel->setText(LoadText(app_, 654));
    cmdModify->setText(LoadText(app_, 4654));
    // A value never created shows as an empty box.
    txtOwner_->setText(ShownMemberText(app_.settings.WindowsOwner));
    txtOrganization_->setText(ShownMemberText(app_.settings.WindowsOrganization));

    // Measured only now that captions and values are set. The width is at least 6315 twips, and
    // the height is then asked for that width because label1 wraps.
    const int width = qMax(TwipsToPixels(6315), layout->minimumSize().width());
    setFixedSize(width, qMax(TwipsToPixels(2355), layout->totalHeightForWidth(width)));
    FitWindowTexts(this);
    CentreForm(this);
}

// Reports the refused field and puts the stored value back. For a caption "Name  :" the message
// shows "Name"; chopped(3) needs a caption of at least three characters. The text is selected so
// that typing replaces it at once.
void FrmMemberInfo::refuse(QLabel* label, QLineEdit* box, const QString& value) {
    // The field's name is its caption without the "  :" at its end.
    ShowMessage(app_, 10029, {.inBar = label->text().chopped(3)});
    box->setText(ShownMemberText(value));
    box->selectAll();
    box->setFocus();
}

void FrmMemberInfo::CmdModify_Click() {
    try {
        // The boxes' texts are passed on just as typed; checking them is left to ModifyMemberInfo.
        switch (ModifyMemberInfo(app_, txtOwner_->text(), txtOrganization_->text())) {
        case MemberInfoRefusal::Owner:
            refuse(label2_, txtOwner_, app_.settings.WindowsOwner);
            // Returning here skips accept(), so the user can correct the entry in the open window.
            return;
        case MemberInfoRefusal::Organization:
            refuse(label3_, txtOrganization_, app_.settings.WindowsOrganization);
            return;
        case MemberInfoRefusal::None:
            break;
        }
    } catch (const RuntimeError& error) {
        // After the message and the call of ReadMemberInfo, control runs on to accept(), so an
        // error closes the window with the same result as a success.
        ShowErrorMessage(app_, 10096, error);
        ReadMemberInfo(app_);
    }
    accept();
}

void FrmMemberInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FrmAbout sets the hourglass before it opens this window; without this reset it would stay on
    // while the user types.
    SetDefaultPointer();
}
