/*
 * Builds a fixed-size dialog around five region lists, then opens a web page from its main button.
 * The constructor makes the controls first, loads the captions and fills the lists next, and
 * measures the layout last, because the wrapped texts decide the height. The lists have no
 * handlers, so a selection in them changes nothing else. One button opens the address, itself a
 * loaded text, and accepts the dialog; the other rejects it.
 */
#include "core/ui/FrmWebsite.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/window_look.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kPicture = QStringLiteral(":/pictures/website_download.svg");
// The index here, in kTitles and in RegionLotteries is the same region number: 1 gives CboCD, text
// 775 and the list that starts with Lotto 6/49. A change of order has to be made in all three.
const char* const kListNames[5] = {"CboAS", "CboCD", "CboEU", "CboUS", "CboWD"};
const int kTitles[5] = {Txt(774), Txt(775), Txt(776), Txt(777), Txt(778)};
}  // namespace

// region must lie between 0 and 4, because it indexes the array directly. The table is built on
// the first call and lives until the program ends, so callers may keep the reference.
const QStringList& FrmWebsite::RegionLotteries(int region) {
    static const QStringList regions[5] = {
        {"Powerball", "Pools 6/38", "Wednesday Tattslotto", "OZ Lotto", "Tattslotto (Sat. GL)", "Tatts Keno",
         "NSW Lotto", "Wednesday Gold Lotto"},
        {"Lotto 6/49", "Super 7", "Atlantic Wild 5", "KENO Atlantic", "Western 49", "BC-BC 49",
         "SK-West. Prairie Keno", "ON-Lottario", "ON-Ontario 49", "ON-Keno", "QC-Quebec 49", "QC-Banco"},
        {"Austria Lotto 6aus45", "Belgium Lotto", "Belgium Keno", "Croatia Loto 6/45", "Croatia Loto 7/39",
         "Czech Rep. 5 ze 40", "Czech Rep. Stastnych 10", "Denmark Lotto", "Dutch Lotto 6/45", "Dutch Keno",
         "Finland Lotto", "France Loto", "France Keno", "Germany Sat. Lotto", "Germany Wed. Lotto", "Greece Tzokep",
         "Greece Lotto", "Hungary Lotto 5/90", "Hungary Hatoslotto", "Ireland Lotto", "Ireland Lotto Plus",
         "Italy Super Enalotto", "Liechtenstein Megabucks", "Lithuania Keno loto", "4 Nordics Viking Lotto",
         "Norway Lotto", "Poland Numerek", "Poland Express Lotek", "Poland Duzy Lotek", "Poland Multi Lotek",
         "Portugal Totoloto", "Slovakia Mates", "Slovakia Keno 10", "Spain Bonoloto", "Spain Lotto Primitiva",
         "Spain El Gordo", "Sweden Keno", "Swiss Lotto", "Turkey Sans Topu", "Turkey Sayisal Loto", "UK Thunderball",
         "UK National Lottery", "UK Lottery Extra", "Yugoslavia Loto 5/36"},
        {"Tri-State Cash Lotto", "Hot Lotto", "Powerball", "Mega Millions", "Tri-State Megabucks", "Lotto South",
         "AZ-Fantasy 5", "AZ-The Pick", "CA-Fantasy 5", "CA-SuperLotto Plus", "CO-Cash 5", "CO-Lotto", "CT-Cash 5",
         "CT-Classic Lotto", "DC-Hot 5", "DC-Quick Cash", "DE-Lotto", "FL-Mega Money", "FL-Fantasy 5", "FL-Lotto",
         "GA-Fantasy 5", "IA-100K Cash Game", "IA-FreePlay Replay", "IL-Little Lotto", "IL-Lotto", "IN-Lucky 5",
         "IN-Hoosier Lotto", "KS-Super Cash", "KS-Winners Take All", "KY-Cash Ball", "LA-Lotto", "MA-Mass cash",
         "MA-Megabucks", "MA-Mass Millions", "MD-Bonus Match 5", "MD-Lotto", "MD-Cash in hand", "MI-Rolldown",
         "MI-Michigan Millions", "MI-Keno", "MN-Gopher 5", "MO-Show me", "MO-Lotto", "vMT-Cash", "NE-Pick 5",
         "NJ-Cash 5", "NJ-Pick 6 Lotto", "NM-Road Runner Cash", "NY-Take 5", "NY-Lotto", "NY-Pick 10",
         "OH-Buckeye 5", "OH-Super Lotto Plus", "OR-Megabucks", "vPA-Cash 5", "PA-Super 6 lotto", "PR-Lotto",
         "RI-Wild Money", "SD-Cash", "TX-Texas Two Step", "TX-Cash 5", "TX-Lotto Texas", "VA-Cash 5",
         "VA-Midday Cash 5", "WA-Lotto", "WA-Keno", "WI-Supercash", "WI-Very Own Megabucks", "WV-Cash 25"},
        {"Brazil Quina", "Brazil MegaSena", "Hong Kong Mark six", "Israel Super Lotto", "Jamaica Lotto",
         "Malaysia Toto 6/42", "Malaysia Super Toto 6/49", "Mexico Melate", "New Zealand lotto", "PH Luzon",
         "PH Visayas-Mindanao", "PH MegaLotto", "PH Super Lotto 6/49", "Peru Tinka Domingo", "Singapore Toto",
         "South Africa Lotto"},
    };
    return regions[region];
}

FrmWebsite::FrmWebsite(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmWebsite"), 6330, 4395),
      app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    // Place and size are given as 0 because the layout sets the geometry; word wrap lets the
    // height follow from the width.
    QLabel* label1 = TwipsLabel(this, "Label1", 0, 0, 0, 0, {.wordWrap = true});
    layout->addWidget(label1);

    auto* middle = new QHBoxLayout;
    QLabel* label4 = TwipsLabel(this, "Label4", 0, 0, 0, 0, {.wordWrap = true});
    label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    middle->addWidget(label4, 1);
    auto* label3 = new QFrame(this);
    label3->setObjectName(QStringLiteral("Label3"));
    // A child frame does not fill its own background by default, so without this the dark grey set
    // below would not show.
    label3->setAutoFillBackground(true);
    QPalette grey = label3->palette();
    grey.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkGrey));
    label3->setPalette(grey);
    auto* panel = new QVBoxLayout(label3);
    for (int region = 0; region < 5; ++region) {
        auto* list = new QComboBox(label3);
        list->setObjectName(QLatin1String(kListNames[region]));
        // Together with the policy below, this takes the width hint from 22 characters and not
        // from the longest entry. A longer name, such as the 24 characters of Malaysia Super Toto
        // 6/49, therefore does not widen the window.
        list->setMinimumContentsLength(22);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        panel->addWidget(list);
        // The lists are kept in region order, which the filling loop further down relies on when
        // it indexes lists_.
        lists_ << list;
    }
    middle->addWidget(label3, 1);
    layout->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel->setCursor(Qt::PointingHandCursor);
    // Push buttons in a dialog are auto-default unless told otherwise. With this off, Enter still
    // goes to CmdWebsite when the focus is on CmdCancel.
    cmdCancel->setAutoDefault(false);
    cmdWebsite_ = new QPushButton(this);
    cmdWebsite_->setObjectName(QStringLiteral("CmdWebsite"));
    cmdWebsite_->setCursor(Qt::PointingHandCursor);
    cmdWebsite_->setDefault(true);
    for (QPushButton* cmd : {cmdWebsite_, cmdCancel}) {
        cmd->setMinimumSize(TwipsToPixels(1215), TwipsToPixels(375));
        buttons->addWidget(cmd);
    }
    layout->addLayout(buttons);
    QLabel* label2 = TwipsLabel(this, "Label2", 0, 0, 0, 0, {.wordWrap = true});
    QPalette blue = label2->palette();
    blue.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkBlue));
    label2->setPalette(blue);
    layout->addWidget(label2);
    connect(cmdWebsite_, &QPushButton::clicked, this, &FrmWebsite::CmdWebsite_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Captions in the current language.
    setWindowTitle(LoadText(app_, 4551));
    setWindowIcon(QIcon(kPicture));
    label1->setText(LoadText(app_, 4553));
    label4->setText(LoadText(app_, 4555));
    label2->setText(LoadText(app_, 4554));
    cmdCancel->setText(LoadText(app_, 654));
    cmdWebsite_->setText(LoadText(app_, 4552));
    // Each list: the region's title in upper case, then its lotteries in their order.
    for (int region = 0; region < 5; ++region) {
        const QString title = LoadText(app_, kTitles[region]).toUpper();
        // The title takes row 0, so a lottery stands one row below its index in RegionLotteries:
        // Powerball, index 0 of region 0, is in row 1.
        lists_[region]->addItem(title);
        lists_[region]->addItems(RegionLotteries(region));
        lists_[region]->setCurrentIndex(0);
        lists_[region]->setAccessibleName(title);
    }

    // This has to follow the captions and the filling, since both labels and lists affect the
    // measures. The width is settled first, then the height the wrapped labels need at that width;
    // 6330 by 4395 twips is the least size, and longer texts make the window grow.
    const int width = qMax(TwipsToPixels(6330), layout->minimumSize().width());
    setFixedSize(width, qMax(TwipsToPixels(4395), layout->totalHeightForWidth(width)));
    // Centring uses the final size, so it comes after setFixedSize.
    CentreForm(this);
}

// The hourglass covers both the pause and the opening of the page, and the pointer is put back
// before accept() closes the window. The address is loaded at the click, not when the window is
// made.
void FrmWebsite::CmdWebsite_Click() {
    SetHourglass();
    Pause(app_, 0.5);
    const QString address = LoadText(app_, Txt(30150));
    OpenDocument(app_, 0, address, QString(), 10002, address);
    SetDefaultPointer();
    accept();
}

void FrmWebsite::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    // With the focus on the button and not on a list, the space bar or Enter opens the page
    // straight away.
    cmdWebsite_->setFocus();
}
