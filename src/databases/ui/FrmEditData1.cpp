/*
 * Runs the first window of the lottery editor and the chain of three windows it belongs to. The
 * window works on a draft header: FillLotteryFields writes it into the boxes, step 1 checks the
 * name and moves on to the numbers, and step 2 checks the numbers and finishes. The lottery type
 * decides which number boxes are open and whether the Keno panel covers the Powerball section.
 * RunLotteryEditor passes the draft from one window to the next and stops at the first cancel.
 */
#include "databases/ui/FrmEditData1.h"

#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "databases/database_windows.h"
#include "databases/lottery_parameters.h"
#include "databases/ui/parameter_window.h"
#include "platform/message_boxes.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// The flags of the five regions, in the order of the region list.
const char* const kFlags[RegionCount] = {
    ":/pictures/flag_australia.svg", ":/pictures/flag_canada.svg", ":/pictures/flag_europe.svg",
    ":/pictures/flag_usa.svg",       ":/pictures/flag_world.svg",
};

// An open box is white, a closed one grey.
void SetBoxOpen(QLineEdit* box, bool open) {
    // Enabled state and colour are set together for all palette groups, so the box keeps its
    // colour when the window is inactive or the box is disabled.
    box->setEnabled(open);
    QPalette palette = box->palette();
    const QColor colour = ColorFromBgr(open ? LookColor::White : LookColor::Background);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

}  // namespace

FrmEditData1::FrmEditData1(AppState& app, const LotteryDraft& draft, QWidget* parent)
    : WizardWindow(app, draft, QStringLiteral("FrmEditData1"), 6825, 4035, false, parent) {
    setWindowTitle(LoadText(app_, 1154));
    buildNamePanel();
    buildNumbersPanels();
    // The order runs across the panels, from the name through the number boxes to the buttons.
    setTabOrder(TxtName, LstData);
    setTabOrder(LstData, TxtHighest);
    setTabOrder(TxtHighest, TxtBonus);
    setTabOrder(TxtBonus, TxtPbHighest);
    setTabOrder(TxtPbHighest, TxtPMin);
    setTabOrder(TxtPMin, TxtPMax);
    setTabOrder(TxtPMax, ImgCancel);
    setTabOrder(ImgCancel, ImgNext);
    CentreForm(this);
    // Needs the boxes of all the panels, so it comes after both build methods.
    FillLotteryFields();
    showPanel(Back1);
    TxtName->setFocus();
}

void FrmEditData1::buildNamePanel() {
    Back1 = addPanel(QStringLiteral("Back1"));
    TwipsLabel(Back1, QStringLiteral("Label1"), 270, 165, 1950, 225, {.text = LoadText(app_, 866)});
    TxtRegion = new QLineEdit(Back1);
    TxtRegion->setObjectName(QStringLiteral("TxtRegion"));
    PlaceTwips(TxtRegion, 270, 405, 1950, 330);
    TxtRegion->setReadOnly(true);
    TxtRegion->setFocusPolicy(Qt::NoFocus);
    // The box is enabled so that its text is not drawn dimmed, then given the grey of a closed
    // box. Being read-only and outside the focus order, it still cannot be edited.
    SetBoxOpen(TxtRegion, true);
    QPalette grey = TxtRegion->palette();
    grey.setColor(QPalette::Base, ColorFromBgr(LookColor::Background));
    TxtRegion->setPalette(grey);
    TxtRegion->setAccessibleName(LoadText(app_, 866));

    auto* nameLabel = TwipsLabel(Back1, QStringLiteral("Label2"), 270, 1020, 2300, 225, {.text = LoadText(app_, 871)});
    TxtName = new QLineEdit(Back1);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    PlaceTwips(TxtName, 270, 1260, 1950, 330);
    TxtName->setMaxLength(30);
    // The validator limits what is typed, but setText passes it by. The box is its parent and
    // deletes it.
    TxtName->setValidator(new Windows1252Validator(TxtName));
    TxtName->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(TxtName);
    TxtName->installEventFilter(this);

    ImgRegion = new QLabel(Back1);
    ImgRegion->setObjectName(QStringLiteral("ImgRegion"));
    PlaceTwips(ImgRegion, 270, 1845, 480, 480);
    LbCountry = TwipsLabel(Back1, "LbCountry", 870, 1965, 1700, 225);

    auto* listLabel = TwipsLabel(Back1, QStringLiteral("Label3"), 2655, 165, 2985, 225, {.text = LoadText(app_, 872)});
    LstData = new QListWidget(Back1);
    LstData->setObjectName(QStringLiteral("LstData"));
    PlaceTwips(LstData, 2655, 405, 2985, 1860);
    // The list only shows the country's lotteries; its rows cannot be selected.
    LstData->setSelectionMode(QAbstractItemView::NoSelection);
    LstData->setAccessibleName(listLabel->text());
}

void FrmEditData1::buildNumbersPanels() {
    Back2 = addPanel(QStringLiteral("Back2"));
    TxtHighest = MakeNumberBox(Back2, QStringLiteral("TxtHighest"), 405, 495, 2, false);
    MakeQuestion(Back2, QStringLiteral("Label4"), LoadText(app_, 1124), TxtHighest);
    MakeHint(Back2, QStringLiteral("Label5"), LoadText(app_, 903), TxtHighest);
    TxtBonus = MakeNumberBox(Back2, QStringLiteral("TxtBonus"), 3690, 495, 1, false);
    MakeQuestion(Back2, QStringLiteral("Label6"), LoadText(app_, 1152), TxtBonus);
    MakeHint(Back2, QStringLiteral("Label7"), LoadText(app_, 1153), TxtBonus);
    LbSection = TwipsLabel(Back2, "LbSection", 225, 1215, 5500, 225);
    QFont underlined = LbSection->font();
    underlined.setUnderline(true);
    LbSection->setFont(underlined);
    QPalette blue = LbSection->palette();
    blue.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkBlue));
    LbSection->setPalette(blue);
    TxtPbHighest = MakeNumberBox(Back2, QStringLiteral("TxtPbHighest"), 405, 1935, 2, false);
    MakeQuestion(Back2, QStringLiteral("Label8"), LoadText(app_, 1126), TxtPbHighest);
    MakeHint(Back2, QStringLiteral("Label9"), LoadText(app_, 903), TxtPbHighest);
    // Both start closed. FillLotteryFields opens the bonus box for type 2 and the Powerball box
    // for type 3; for type 1 both stay closed.
    SetBoxOpen(TxtBonus, false);
    SetBoxOpen(TxtPbHighest, false);

    // The play limits of a Keno lottery, over the Powerball section.
    Back3 = addPanel(QStringLiteral("Back3"));
    PlaceTwips(Back3, 450, 1935, 5910, 915);
    // Without a filled background the Powerball boxes underneath would show through.
    Back3->setAutoFillBackground(true);
    TxtPMin = MakeNumberBox(Back3, QStringLiteral("TxtPMin"), 405, 405, 2, true);
    MakeQuestion(Back3, QStringLiteral("Label10"), LoadText(app_, 908), TxtPMin);
    MakeHint(Back3, QStringLiteral("Label11"), LoadText(app_, 909), TxtPMin);
    TxtPMax = MakeNumberBox(Back3, QStringLiteral("TxtPMax"), 3690, 405, 2, true);
    MakeQuestion(Back3, QStringLiteral("Label12"), LoadText(app_, 907), TxtPMax);
    MakeHint(Back3, QStringLiteral("Label13"), LoadText(app_, 906), TxtPMax);

    // The order matters: CheckEditedParameters hands over the texts in this order and uses the box
    // number of a refusal as an index into the list. Box 2, for instance, is TxtPbHighest.
    numberBoxes_ = {TxtHighest, TxtBonus, TxtPbHighest, TxtPMin, TxtPMax};
    for (QLineEdit* box : std::as_const(numberBoxes_))
        box->installEventFilter(this);
}

void FrmEditData1::FillLotteryFields() {
    ScratchByte = 1;
    const LotteryHeader& h = draft_.header;
    LstData->clear();
    LstData->addItems(ListCountryLotteries(app_, h.CountryName));
    TxtName->setText(h.LotteryName);
    LbCountry->setText(h.CountryName);
    TxtHighest->setText(QString::number(h.HighestNumber));
    // Type 1 is Keno: the two closed boxes show a question mark and the play limits are filled.
    // Type 2 opens the bonus count for editing. Type 3 shows that count in a closed box and opens
    // the highest Powerball number instead.
    switch (h.LotteryType) {
    case 1:
        TxtBonus->setText(QStringLiteral("?"));
        TxtPbHighest->setText(QStringLiteral("?"));
        TxtPMin->setText(QString::number(h.MinPlay));
        TxtPMax->setText(QString::number(h.MaxPlay));
        break;
    case 2:
        SetBoxOpen(TxtBonus, true);
        TxtBonus->setText(QString::number(h.ExtraBallCount));
        break;
    case 3:
        TxtBonus->setText(QString::number(h.ExtraBallCount));
        SetBoxOpen(TxtPbHighest, true);
        TxtPbHighest->setText(QString::number(h.PowerballHighest));
        break;
    default: break;
    }
    LbSection->setText(LoadText(app_, h.LotteryType == 1 ? 1127 : 1125));

    // The region is taken from the first two characters of the database's file name, compared
    // without regard to case. If no prefix matches, the region box and the flag stay empty.
    const QString start = QFileInfo(app_.lottery.DatabasePath).fileName().left(2).toLower();
    for (int region = 0; region < RegionCount; ++region) {
        if (RegionPrefixOf(region).toLower() != start)
            continue;
        const QString name = LoadText(app_, RegionTextNumber(region));
        TxtRegion->setText(name);
        ImgRegion->setPixmap(LoadPicture(QLatin1String(kFlags[region]), ImgRegion->size()));
        ImgRegion->setAccessibleName(name);
    }
}

// Step 1 is the name panel and step 2 the numbers panel; another step number does nothing.
void FrmEditData1::runStep(int step) {
    if (step == 1)
        CheckLotteryName();
    else if (step == 2)
        CheckEditedParameters();
}

void FrmEditData1::CheckLotteryName() {
    // An empty name leaves the draft untouched, so the name put back is the one it held before.
    // refuse() comes last, after the message has closed and the focus is back in the box.
    if (TxtName->text().isEmpty()) {
        ShowMessage(app_, 10029, {.inBar = LoadText(app_, 871)});
        TxtName->setText(TrimSpaces(draft_.header.LotteryName));
        TxtName->selectAll();
        TxtName->setFocus();
        refuse();
        return;
    }
    // As the box holds it: the box trims its text only when it loses the focus.
    draft_.header.LotteryName = TxtName->text();
    showPanel(Back2);
    // Shown and raised after showPanel, so that the play limits lie on top of Back2.
    if (draft_.header.LotteryType == 1) {
        Back3->show();
        Back3->raise();
    }
    TxtHighest->setFocus();
}

// Gathers the texts of all five boxes, closed ones included, so for a Keno lottery two of them are
// question marks. finish() is reached only when no refusal comes back.
void FrmEditData1::CheckEditedParameters() {
    QStringList texts;
    for (const QLineEdit* box : std::as_const(numberBoxes_))
        texts << box->text();
    // The leading :: calls the free function; without it the name would find this method, which
    // takes no arguments.
    if (const std::optional<ParameterRefusal> refusal = ::CheckEditedParameters(app_, texts, draft_.header)) {
        ShowParameterRefusal(app_, *refusal, numberBoxes_.value(refusal->box));
        refuse();
        return;
    }
    finish();
}

// Answers a refused key with a message. If the draft's highest number is 49 and the user has typed
// 4 before the refused key, TxtHighest goes back to 49.
void FrmEditData1::refuseKey(QLineEdit* box) {
    ShowMessage(app_, 10021);
    // The boxes of a single value show the lottery's value again; the play limits keep their text.
    const LotteryHeader& h = draft_.header;
    if (box == TxtHighest)
        box->setText(QString::number(h.HighestNumber));
    else if (box == TxtBonus)
        box->setText(QString::number(h.ExtraBallCount));
    else if (box == TxtPbHighest)
        box->setText(QString::number(h.PowerballHighest));
    // With the restored value selected, the next digit replaces it instead of being added to it.
    if (box == TxtHighest || box == TxtBonus || box == TxtPbHighest)
        box->selectAll();
    box->setFocus(Qt::OtherFocusReason);
}

bool FrmEditData1::eventFilter(QObject* watched, QEvent* event) {
    // The cast gives null for an object that is not a line edit, and such events go straight to
    // the base class.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == TxtName) {
        if (event->type() == QEvent::FocusIn) {
            // Selecting waits for the event loop, because a mouse press that brings the focus
            // would place the cursor afterwards and undo the selection. The timer is dropped if
            // the box is destroyed first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window coming up (a message) is no leaving of the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                box->setText(CapitalizeFirst(TrimSpaces(box->text())));
        }
    } else if (box && numberBoxes_.contains(box)) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            // Returning true keeps the key from the box: MoveOn goes to the next control and
            // Refused shows the message. A Pass key carries on to the base filter.
            switch (ClassifyNumberKey(static_cast<QKeyEvent*>(event))) {
            case NumberKey::MoveOn: focusNextChild(); return true;
            case NumberKey::Refused: refuseKey(box); return true;
            case NumberKey::Pass: break;
            }
        }
    }
    return WizardWindow::eventFilter(watched, event);
}

// Copies only the header part of the loaded lottery into the draft, so edits in the first window
// leave app.lottery as it is. The inner block destroys that window, after its result is copied,
// before the second one opens.
void RunLotteryEditor(AppState& app, QWidget* parent) {
    LotteryDraft draft;
    draft.header = static_cast<const LotteryHeader&>(app.lottery);
    WizardResult first;
    {
        FrmEditData1 window(app, draft, parent);
        window.exec();
        first = window.windowResult();
    }
    if (first.DialogCancelled)
        return;
    const std::optional<WizardResult> prizes = OpenWindow(app, Windows::FrmEditData2, first.draft);
    // No result at all counts as a cancel, so the third window opens only with a draft the second
    // one has completed.
    if (!prizes || prizes->DialogCancelled)
        return;
    OpenWindow(app, Windows::FrmEditData3, prizes->draft);
}
