/*
 * Gathers the location, name and type of a new lottery on three panels, shown one after another,
 * and stores the answers in draft_. Region and state choices go into the draft as they are made,
 * while the country, name and type are taken over when their step is accepted. runStep leads to
 * the handler for a step, which checks the input, stores it and shows the next panel; the last one
 * calls finish. filling_ is up while code fills the boxes, so that their signals do not pass for
 * choices of the user.
 */
#include "databases/ui/FrmNewData1.h"

#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

// The flags of the five regions, in the order of the region list.
const char* const kFlags[RegionCount] = {
    ":/pictures/flag_australia.svg", ":/pictures/flag_canada.svg", ":/pictures/flag_europe.svg",
    ":/pictures/flag_usa.svg",       ":/pictures/flag_world.svg",
};

// These values index both captions_ and the text table below, so the order of the two must stay
// the same.
enum Caption { RegionCaption, CountryCaption, StatesCaption, NameCaption, MaximumCaption, ExistingCaption };
constexpr int kCaptionTexts[6] = {Txt(866), Txt(870), Txt(869), Txt(871), Txt(875), Txt(872)};

// Types count from 1, and the unused first entry lets a type number serve directly as the index.
constexpr int kTypeTexts[4] = {0, Txt(876), Txt(877), Txt(878)};

}  // namespace

FrmNewData1::FrmNewData1(AppState& app, QWidget* parent)
    : WizardWindow(app, LotteryDraft(), QStringLiteral("FrmNewData1"), 6825, 4035, true, parent) {
    buildLocationPanel();
    buildNamePanel();
    buildTypePanel();
    setCaptions();

    // The chain runs through all three panels. Widgets on a hidden panel are passed over, so the
    // user meets just those of the step shown.
    setTabOrder(CboRegion, TxtCountry);
    setTabOrder(TxtCountry, CboStates);
    setTabOrder(CboStates, TxtName);
    setTabOrder(TxtName, LstData);
    setTabOrder(LstData, OpStyle[1]);
    setTabOrder(OpStyle[1], OpStyle[2]);
    setTabOrder(OpStyle[2], OpStyle[3]);
    setTabOrder(OpStyle[3], ImgCancel);
    setTabOrder(ImgCancel, ImgNext);

    // The type captions are long: the window grows where the user's font needs it.
    int widest = 0;
    // The size hint covers the button's mark as well as its text, so this must come after
    // setCaptions has set the texts.
    for (int type = 1; type <= 3; ++type)
        widest = qMax(widest, OpStyle[type]->sizeHint().width());
    // The room needed is the button's left edge, the widest caption and a small margin. The
    // buttons are then made wider where necessary, but never narrower than they were placed.
    widenPanels(OpStyle[1]->x() + widest + TwipsToPixels(120));
    for (int type = 1; type <= 3; ++type)
        OpStyle[type]->resize(qMax(OpStyle[type]->width(), widest), OpStyle[type]->height());
    CentreForm(this);
    ScratchByte = 1;
    // The first item added becomes current by itself, which would otherwise run the region choice
    // before the list is complete.
    filling_ = true;
    for (int region = 0; region < RegionCount; ++region)
        CboRegion->addItem(LoadText(app_, RegionTextNumber(region)));
    filling_ = false;
    // Filling the list left the first region current, so this is a real change and the signal is
    // sent; setting the same index again would send none.
    CboRegion->setCurrentIndex(LotteryRegion::UnitedStates);  // which runs the region choice
    setHeading(865);
    showPanel(Back1);
    CboRegion->setFocus();
}

void FrmNewData1::buildLocationPanel() {
    Back1 = addPanel(QStringLiteral("Back1"));
    captions_[RegionCaption] = TwipsLabel(Back1, "Label1", 120, 60, 2600, 225);
    CboRegion = new QComboBox(Back1);
    CboRegion->setObjectName(QStringLiteral("CboRegion"));
    PlaceTwips(CboRegion, 120, 300, 2600, 330);
    // The signal also comes when code changes the index, not just the user, which is why filling_
    // is tested.
    connect(CboRegion, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            CboRegion_Click(index);
    });

    ImgFlag = new QLabel(Back1);
    ImgFlag->setObjectName(QStringLiteral("ImgFlag"));
    PlaceTwips(ImgFlag, 3300, 180, 480, 480);
    Label11 = TwipsLabel(Back1, "Label11", 3900, 330, 1900, 225);

    captions_[CountryCaption] = TwipsLabel(Back1, "Label2", 120, 840, 4200, 225);
    TxtCountry = new QLineEdit(Back1);
    TxtCountry->setObjectName(QStringLiteral("TxtCountry"));
    PlaceTwips(TxtCountry, 120, 1080, 4200, 330);
    TxtCountry->setMaxLength(30);
    // The box is the validator's parent and deletes it.
    TxtCountry->setValidator(new Windows1252Validator(TxtCountry));
    TxtCountry->installEventFilter(this);

    captions_[StatesCaption] = TwipsLabel(Back1, "Label3", 120, 1620, 4200, 225);
    CboStates = new QComboBox(Back1);
    CboStates->setObjectName(QStringLiteral("CboStates"));
    PlaceTwips(CboStates, 120, 1860, 4200, 330);
    connect(CboStates, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            CboStates_Click(index);
    });
}

void FrmNewData1::buildNamePanel() {
    Back2 = addPanel(QStringLiteral("Back2"));
    captions_[NameCaption] = TwipsLabel(Back2, "Label4", 120, 60, 4200, 225);
    TxtName = new QLineEdit(Back2);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    PlaceTwips(TxtName, 120, 300, 4200, 330);
    TxtName->setMaxLength(30);
    TxtName->setValidator(new Windows1252Validator(TxtName));
    TxtName->installEventFilter(this);
    captions_[MaximumCaption] = TwipsLabel(Back2, "Label5", 120, 660, 4200, 225);

    ImgRegion = new QLabel(Back2);
    ImgRegion->setObjectName(QStringLiteral("ImgRegion"));
    PlaceTwips(ImgRegion, 4620, 120, 480, 480);
    LbCountry = TwipsLabel(Back2, "LbCountry", 4440, 660, 1440, 225);
    LbCountry->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    captions_[ExistingCaption] = TwipsLabel(Back2, "Label6", 120, 1020, 5670, 225);
    LstData = new QListWidget(Back2);
    LstData->setObjectName(QStringLiteral("LstData"));
    PlaceTwips(LstData, 120, 1260, 5670, 1245);
    // The existing lotteries are there to be read, so that the user can avoid a name already
    // taken; no line can be selected.
    LstData->setSelectionMode(QAbstractItemView::NoSelection);
}

void FrmNewData1::buildTypePanel() {
    Back3 = addPanel(QStringLiteral("Back3"));
    for (int type = 1; type <= 3; ++type) {
        OpStyle[type] = new QRadioButton(Back3);
        OpStyle[type]->setObjectName(QStringLiteral("OpStyle_%1").arg(type));
        // The step of 660 puts the three buttons at 300, 960 and 1620.
        PlaceTwips(OpStyle[type], 300, 300 + (type - 1) * 660, 5490, 330);
    }
    // One type is chosen from the start, and radio buttons with the same parent exclude each
    // other, so acceptType finds exactly one checked.
    OpStyle[2]->setChecked(true);
}

void FrmNewData1::setCaptions() {
    setWindowTitle(LoadText(app_, 851));
    for (int i = 0; i < 6; ++i)
        captions_[i]->setText(LoadText(app_, kCaptionTexts[i]));
    // Each box is named by the label over it.
    CboRegion->setAccessibleName(captions_[RegionCaption]->text());
    TxtCountry->setAccessibleName(captions_[CountryCaption]->text());
    CboStates->setAccessibleName(captions_[StatesCaption]->text());
    TxtName->setAccessibleName(captions_[NameCaption]->text());
    TxtName->setAccessibleDescription(captions_[MaximumCaption]->text().trimmed());
    LstData->setAccessibleName(captions_[ExistingCaption]->text());
    // As buddies, the labels pass the focus to their boxes when a shortcut letter in the caption
    // is pressed.
    captions_[RegionCaption]->setBuddy(CboRegion);
    captions_[CountryCaption]->setBuddy(TxtCountry);
    captions_[StatesCaption]->setBuddy(CboStates);
    captions_[NameCaption]->setBuddy(TxtName);
    for (int type = 1; type <= 3; ++type)
        OpStyle[type]->setText(LoadText(app_, kTypeTexts[type]));
    // A suggested name, which acceptLocation selects whole so that typing replaces it.
    TxtName->setText(LoadText(app_, 860));
}

void FrmNewData1::setStateListLook(bool enabled) {
    CboStates->setEnabled(enabled);
    QPalette palette = CboStates->palette();
    const QColor colour = ColorFromBgr(enabled ? LookColor::White : LookColor::Background);
    // The disabled group is set as well, or the box would fall back on the style's own grey. Base
    // and button colour are both set because styles differ in which of them fills a combo box.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Button, colour);
    }
    CboStates->setPalette(palette);
}

void FrmNewData1::CboRegion_Click(int region) {
    if (region < 0 || region >= RegionCount)
        return;
    // Clearing sets the index to -1 and sends the signal, which must not be taken for a choice of
    // state.
    filling_ = true;
    CboStates->clear();
    filling_ = false;
    // Must come before the country box is filled, since for a region with states the text is read
    // from the draft.
    ChooseRegion(app_, draft_, region);
    if (RegionHasStates(region)) {
        setStateListLook(true);
        TxtCountry->setText(draft_.header.CountryName);
        // The region settles the country here, so the box shows it but takes no typing. A region
        // without states empties the box and hands it to the user.
        TxtCountry->setReadOnly(true);
        filling_ = true;
        for (const StateEntry& entry : RegionStates(app_, region))
            CboStates->addItem(StateItemText(entry));
        filling_ = false;
        // The first real state or province, after the entry of several.
        CboStates->setCurrentIndex(1);
        CboStates_Click(1);
    } else {
        setStateListLook(false);
        TxtCountry->setReadOnly(false);
        TxtCountry->clear();
        TxtCountry->setFocus();
    }
    const QString name = LoadText(app_, RegionTextNumber(region));
    Label11->setText(name);
    // The flag on the first panel and its twin on the name panel are changed together, so the
    // second panel is right when it appears.
    for (QLabel* flag : {ImgFlag, ImgRegion}) {
        flag->setPixmap(LoadPicture(QLatin1String(kFlags[region]), flag->size()));
        flag->setAccessibleName(name);
    }
}

void FrmNewData1::CboStates_Click(int index) {
    if (index < 0 || index >= CboStates->count())
        return;
    // The draft receives the text of the item, not its index, so the texts made by StateItemText
    // must remain readable to ChooseState.
    ChooseState(draft_, CboStates->itemText(index));
}

void FrmNewData1::runStep(int step) {
    switch (step) {
    case 1: acceptLocation(); break;
    case 2: acceptName(); break;
    case 3: acceptType(); break;
    default: break;
    }
}

// Returns true when the box was empty and the step is refused. The caller must then return at
// once, before it changes the draft or shows another panel.
bool FrmNewData1::refuseEmpty(QLineEdit* box, int labelText) {
    if (!box->text().isEmpty())
        return false;
    ShowMessage(app_, 10029, {.inBar = LoadText(app_, labelText)});
    box->selectAll();
    box->setFocus();
    refuse();
    return true;
}

void FrmNewData1::acceptLocation() {
    // The box's own text: one of blanks passes and gives an empty country.
    if (refuseEmpty(TxtCountry, 870))
        return;
    AcceptCountry(app_, draft_, TxtCountry->text());
    // Taken from the draft and not from the box, so the name panel and the list of existing
    // lotteries use the country as AcceptCountry stored it.
    LbCountry->setText(draft_.header.CountryName);
    LstData->clear();
    LstData->addItems(ListCountryLotteries(app_, draft_.header.CountryName));
    setHeading(859);
    showPanel(Back2);
    // Focus is set after the panel is shown, because a hidden box cannot take it.
    TxtName->setFocus();
    TxtName->selectAll();
}

void FrmNewData1::acceptName() {
    if (refuseEmpty(TxtName, 871))
        return;
    // As the box holds it: the box trims its text only when it loses the focus.
    draft_.header.LotteryName = TxtName->text();
    setHeading(862);
    showPanel(Back3);
    setWindowTitle(LoadText(app_, 851) + QStringLiteral(" - { ") + draft_.header.LotteryName + QStringLiteral(" }"));
    // The focus goes to the checked button, so the arrow keys start from the current type.
    for (int type = 1; type <= 3; ++type)
        if (OpStyle[type]->isChecked())
            OpStyle[type]->setFocus();
}

void FrmNewData1::acceptType() {
    // The button's index is itself the type number stored, and it has to be in the draft before
    // finish is called.
    for (int type = 1; type <= 3; ++type)
        if (OpStyle[type]->isChecked())
            draft_.header.LotteryType = type;
    finish();
}

bool FrmNewData1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtCountry || watched == TxtName) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus, which would place the cursor.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            // Trimming comes before the capital, so that "  lotto" becomes "Lotto"; the other way
            // round the capital would be tried on a blank. A read-only box is left alone, as its
            // text came from the draft.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window coming up (a message) is no leaving of the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !box->isReadOnly())
                box->setText(CapitalizeFirst(TrimSpaces(box->text())));
        }
    }
    // The event still goes on to the box, which needs its focus events to show and hide the
    // cursor.
    return WizardWindow::eventFilter(watched, event);
}
