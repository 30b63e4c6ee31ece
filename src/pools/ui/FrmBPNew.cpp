/*
 * Creates a new bet pool file in three steps: the lottery type, the name and creation date, then
 * the sizes of a set. ScratchByte holds the current step, and ImgNext_Click runs that step's
 * handler and moves on only when it accepts. The panels lie on top of each other and are shown in
 * turn; the third step uses Back3 for Keno and Lotto and Back4 for Powerball. Nothing is written
 * before the last step, which reads the boxes of the earlier panels again and creates the file at
 * the PoolPath set in the second.
 */
#include "pools/ui/FrmBPNew.h"

#include "core/file_names.h"
#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Holds the full file name of a pool in the list. The line shown when there are no pools has no
// such data, which is how a click on it is recognised.
constexpr int kFileRole = Qt::UserRole;

}  // namespace

FrmBPNew::FrmBPNew(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBPNew"), 7500, 5400),
      app_(app) {
    setWindowTitle(LoadText(app_, 1501));

    // The panels share one position and size and start hidden, so a step is changed by showing one
    // and hiding another.
    const auto panel = [this](const QString& name) {
        auto* widget = new QWidget(this);
        widget->setObjectName(name);
        PlaceTwips(widget, 120, 120, 7260, 4200);
        widget->hide();
        return widget;
    };
    // A box for digits only. The validator also covers pasted text, which the key check in
    // eventFilter does not see; that check is there to tell the user why a key was refused.
    const auto digits = [this](QWidget* parent, const QString& name, int maxLength) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->setMaxLength(maxLength);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
        box->installEventFilter(this);
        digitBoxes_ << box;
        return box;
    };

    // Page 1: the lottery type.
    Back1 = panel(QStringLiteral("Back1"));
    auto* grid1 = new QGridLayout(Back1);
    grid1->addWidget(TwipsLabel(Back1, QStringLiteral("Label4"), 0, 0, 0, 0, {.text = LoadText(app_, 1509), .wordWrap = true}), 0, 0, 1, 2);
    OpKeno = new QRadioButton(LoadText(app_, 1504), Back1);
    OpKeno->setObjectName(QStringLiteral("OpKeno"));
    OpLotto = new QRadioButton(LoadText(app_, 1505), Back1);
    OpLotto->setObjectName(QStringLiteral("OpLotto"));
    OpPBall = new QRadioButton(LoadText(app_, 1522), Back1);
    OpPBall->setObjectName(QStringLiteral("OpPBall"));
    int row = 1;
    for (const auto& [option, label, text] : {std::tuple{OpKeno, "Label1", 1506}, std::tuple{OpLotto, "Label2", 1507},
                                              std::tuple{OpPBall, "Label3", 1508}}) {
        grid1->addWidget(option, row, 0);
        grid1->addWidget(TwipsLabel(Back1, QLatin1String(label), 0, 0, 0, 0, {.text = LoadText(app_, text), .wordWrap = true}), row, 1);
        ++row;
    }
    // One type is checked from the start, so the first step has nothing to refuse.
    OpLotto->setChecked(true);
    Back1->show();

    // Page 2: name and creation date.
    Back2 = panel(QStringLiteral("Back2"));
    auto* grid2 = new QGridLayout(Back2);
    grid2->addWidget(TwipsLabel(Back2, QStringLiteral("Label7"), 0, 0, 0, 0, {.text = LoadText(app_, 1510), .wordWrap = true}), 0, 0, 1, 4);
    TxtName = new QLineEdit(LoadText(app_, 1502), Back2);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setMaxLength(50);
    TxtName->setAccessibleName(LoadText(app_, 1510));
    TxtName->installEventFilter(this);
    grid2->addWidget(TxtName, 1, 0, 1, 2);
    grid2->addWidget(TwipsLabel(Back2, QStringLiteral("Label10"), 0, 0, 0, 0, {.text = LoadText(app_, 1512), .wordWrap = true}), 1, 2);
    grid2->addWidget(TwipsLabel(Back2, QStringLiteral("Label12"), 0, 0, 0, 0, {.text = LoadText(app_, 1514), .wordWrap = true}), 2, 0, 1, 2);
    auto* dateLabel = TwipsLabel(Back2, QStringLiteral("Label31"), 0, 0, 0, 0, {.text = LoadText(app_, 1523), .wordWrap = true});
    grid2->addWidget(dateLabel, 3, 0);
    auto* dateRow = new QHBoxLayout;
    TxtDay = digits(Back2, QStringLiteral("TxtDay"), 2);
    TxtMonth = digits(Back2, QStringLiteral("TxtMonth"), 2);
    TxtYear = digits(Back2, QStringLiteral("TxtYear"), 4);
    for (QLineEdit* box : {TxtDay, TxtMonth, TxtYear}) {
        box->setAccessibleName(dateLabel->text());
        dateRow->addWidget(box);
    }
    grid2->addLayout(dateRow, 3, 1);
    auto* listLabel = TwipsLabel(Back2, QStringLiteral("Label11"), 0, 0, 0, 0, {.text = LoadText(app_, 1513), .wordWrap = true});
    grid2->addWidget(listLabel, 4, 0, 1, 2);
    LstPool = new QListWidget(Back2);
    LstPool->setObjectName(QStringLiteral("LstPool"));
    LstPool->setAccessibleName(listLabel->text());
    grid2->addWidget(LstPool, 5, 0, 1, 3);
    // Puts an existing name in the box as a starting point. It has to be changed before Next,
    // since CheckNamePage refuses a name that is already in the folder.
    connect(LstPool, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!events_.armed() || item->data(kFileRole).toString().isEmpty())
            return;
        TxtName->setText(item->text());
        TxtName->selectAll();
        TxtName->setFocus();
    });
    grid2->addWidget(TwipsLabel(Back2, QStringLiteral("Label9"), 0, 0, 0, 0, {.text = LoadText(app_, 873), .wordWrap = true}), 6, 0);
    grid2->addWidget(TwipsLabel(Back2, QStringLiteral("Label8"), 0, 0, 0, 0, {.text = LoadText(app_, 1511) + app_.folders.PoolFolder.toLower(), .wordWrap = true}),
                     6, 1, 1, 3);

    // Page 3: the setup of Keno and Lotto pools...
    Back3 = panel(QStringLiteral("Back3"));
    auto* grid3 = new QGridLayout(Back3);
    grid3->addWidget(TwipsLabel(Back3, QStringLiteral("Label19"), 0, 0, 0, 0, {.text = LoadText(app_, 1518), .wordWrap = true}), 0, 0, 1, 3);
    Label17 = TwipsLabel(Back3, QStringLiteral("Label17"), 0, 0, 0, 0, {.text = LoadText(app_, 1516), .wordWrap = true});
    TxtNum = digits(Back3, QStringLiteral("TxtNum"), 2);
    Label15 = TwipsLabel(Back3, QStringLiteral("Label15"), 0, 0, 0, 0, {.text = LoadText(app_, 906), .wordWrap = true});
    Label14 = TwipsLabel(Back3, QStringLiteral("Label14"), 0, 0, 0, 0, {.text = LoadText(app_, 1515), .wordWrap = true});
    TxtMax = digits(Back3, QStringLiteral("TxtMax"), 2);
    grid3->addWidget(Label17, 1, 0);
    grid3->addWidget(TxtNum, 1, 1);
    grid3->addWidget(Label15, 1, 2);
    grid3->addWidget(Label14, 2, 0);
    grid3->addWidget(TxtMax, 2, 1);
    grid3->addWidget(TwipsLabel(Back3, QStringLiteral("Label13"), 0, 0, 0, 0, {.text = LoadText(app_, 903), .wordWrap = true}), 2, 2);
    grid3->addWidget(TwipsLabel(Back3, QStringLiteral("Label16"), 0, 0, 0, 0, {.text = LoadText(app_, 873), .wordWrap = true}), 3, 0);
    Label18 = TwipsLabel(Back3, QStringLiteral("Label18"), 0, 0, 0, 0, {.text = LoadText(app_, 1517), .wordWrap = true});
    grid3->addWidget(Label18, 3, 1, 1, 2);

    // ... and of Powerball pools.
    Back4 = panel(QStringLiteral("Back4"));
    auto* grid4 = new QGridLayout(Back4);
    grid4->addWidget(TwipsLabel(Back4, QStringLiteral("Label30"), 0, 0, 0, 0, {.text = LoadText(app_, 1518), .wordWrap = true}), 0, 0, 1, 3);
    Label22 = TwipsLabel(Back4, QStringLiteral("Label22"), 0, 0, 0, 0, {.text = LoadText(app_, 1516), .wordWrap = true});
    Label21 = TwipsLabel(Back4, QStringLiteral("Label21"), 0, 0, 0, 0, {.text = LoadText(app_, 1515), .wordWrap = true});
    Label26 = TwipsLabel(Back4, QStringLiteral("Label26"), 0, 0, 0, 0, {.text = LoadText(app_, 1520), .wordWrap = true});
    Label25 = TwipsLabel(Back4, QStringLiteral("Label25"), 0, 0, 0, 0, {.text = LoadText(app_, 1519), .wordWrap = true});
    TxtNum1 = digits(Back4, QStringLiteral("TxtNum1"), 2);
    TxtMax1 = digits(Back4, QStringLiteral("TxtMax1"), 2);
    TxtMinP = digits(Back4, QStringLiteral("TxtMinP"), 2);
    TxtMaxP = digits(Back4, QStringLiteral("TxtMaxP"), 2);
    // The counter is used again for this grid. The loop takes rows 1 to 4, one for each box, and
    // leaves it at 5 for the note below them.
    row = 1;
    for (const auto& [label, box, bound, boundName] :
         {std::tuple{Label22, TxtNum1, 951, "Label23"}, std::tuple{Label21, TxtMax1, 903, "Label20"},
          std::tuple{Label26, TxtMinP, 909, "Label27"}, std::tuple{Label25, TxtMaxP, 903, "Label24"}}) {
        grid4->addWidget(label, row, 0);
        grid4->addWidget(box, row, 1);
        grid4->addWidget(TwipsLabel(Back4, QLatin1String(boundName), 0, 0, 0, 0, {.text = LoadText(app_, bound), .wordWrap = true}), row, 2);
        ++row;
    }
    grid4->addWidget(TwipsLabel(Back4, QStringLiteral("Label28"), 0, 0, 0, 0, {.text = LoadText(app_, 873), .wordWrap = true}), row, 0);
    Label29 = TwipsLabel(Back4, QStringLiteral("Label29"), 0, 0, 0, 0, {.text = LoadText(app_, 1517), .wordWrap = true});
    grid4->addWidget(Label29, row, 1, 1, 2);

    for (QLineEdit* box : {TxtNum, TxtMax})
        box->setAccessibleName(box == TxtNum ? Label17->text() : Label14->text());
    for (const auto& [box, label] : {std::pair{TxtNum1, Label22}, std::pair{TxtMax1, Label21},
                                     std::pair{TxtMinP, Label26}, std::pair{TxtMaxP, Label25}})
        box->setAccessibleName(label->text());

    // The two commands.
    ImgCancel = new PictureButton(QStringLiteral(":/pictures/wizard_cancel.svg"), this);
    ImgCancel->setObjectName(QStringLiteral("ImgCancel"));
    PlaceTwips(ImgCancel, 600, 4440, 480, 480);
    Label6 = TwipsLabel(this, QStringLiteral("Label6"), 0, 0, 0, 0, {.text = LoadText(app_, 868), .wordWrap = true});
    Label6->setAlignment(Qt::AlignCenter);
    // The caption is centred under its button: the button's middle is 600 + 240 = 840, and half of
    // 900 to the left of that gives 390. The Next caption follows the same sum: 6420 + 240 - 450 =
    // 6210.
    PlaceTwips(Label6, 390, 4950, 900, 240);
    ImgCancel->setText(Label6->text());
    ImgNext = new PictureButton(QStringLiteral(":/pictures/wizard_next.svg"), this);
    ImgNext->setObjectName(QStringLiteral("ImgNext"));
    PlaceTwips(ImgNext, 6420, 4440, 480, 480);
    Label5 = TwipsLabel(this, QStringLiteral("Label5"), 0, 0, 0, 0, {.text = LoadText(app_, 867), .wordWrap = true});
    Label5->setAlignment(Qt::AlignCenter);
    PlaceTwips(Label5, 6210, 4950, 900, 240);
    ImgNext->setText(Label5->text());
    // A label has no click signal, so the filter watches for the mouse release and lets the
    // captions work like their buttons.
    Label5->installEventFilter(this);
    Label6->installEventFilter(this);
    connect(ImgNext, &QAbstractButton::clicked, this, &FrmBPNew::ImgNext_Click);
    connect(ImgCancel, &QAbstractButton::clicked, this, &FrmBPNew::ImgCancel_Click);

    // Needs the three date boxes to exist. They start with today's date, so the user can leave
    // them as they are.
    putToday(true, true, true);
    CentreForm(this);
    OpLotto->setFocus();
}

// Gives 1 for Keno, 3 for Powerball and 2 in every other case. The later steps call it again
// rather than keep the value, which works because the options are hidden once the first step is
// over.
int FrmBPNew::lotteryType() const { return OpKeno->isChecked() ? 1 : OpPBall->isChecked() ? 3 : 2; }

// Each flag refills one box, so a wrong key in the month does not reset the day or the year. Day
// and month are padded to two digits: 5 March gives "05" and "03".
void FrmBPNew::putToday(bool day, bool month, bool year) {
    const QDate today = app_.services.clock->today();
    if (day)
        TxtDay->setText(QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    if (month)
        TxtMonth->setText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    if (year)
        TxtYear->setText(QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')));
}

void FrmBPNew::ImgCancel_Click() { reject(); }

// A refused step leaves ScratchByte alone, so the next click checks the same panel again. After
// the third step it becomes 4, which matches no case, and a further click cannot create the file
// twice.
void FrmBPNew::ImgNext_Click() {
    bool accepted = false;
    switch (ScratchByte) {
    case 1: accepted = ShowNamePage(); break;
    case 2: accepted = CheckNamePage(); break;
    case 3: accepted = CheckSetupPage(); break;
    default: break;
    }
    if (accepted)
        ++ScratchByte;
}

// The list is read from the folder at this moment and only helps in choosing a name. The check for
// a name already in use looks at the folder again later.
bool FrmBPNew::ShowNamePage() {
    LstPool->clear();
    const QStringList names = PoolFileNames(app_.folders.PoolFolder, QStringLiteral("*.bpl"));
    for (const QString& name : names) {
        // Cuts the four characters of ".bpl": "Friday.bpl" is listed as "Friday", while the full
        // name is kept in the item's data.
        auto* item = new QListWidgetItem(name.left(name.size() - 4), LstPool);
        item->setData(kFileRole, name);
    }
    if (names.isEmpty())
        new QListWidgetItem(LoadText(app_, 1503), LstPool);
    // From here on, clicks in the list may fill the name box.
    events_.arm();
    Back2->show();
    Back1->hide();
    TxtName->setFocus();
    TxtName->selectAll();
    return true;
}

// Checks the name and date, sets PoolPath and prepares the setup panel for the chosen type. The
// checks run from the simplest to the one that searches the folder, and the first failure ends the
// step with a single message.
bool FrmBPNew::CheckNamePage() {
    const auto refuse = [this] {
        TxtName->selectAll();
        TxtName->setFocus();
        return false;
    };
    if (TxtName->text().trimmed().isEmpty()) {
        ShowMessage(app_, 10060);
        TxtName->setText(LoadText(app_, 1502));
        return refuse();
    }
    // If any part of the date is missing, all three boxes go back to today. A complete but
    // impossible date, such as 31 02, is left as typed so that it can be corrected.
    if (TxtDay->text().trimmed().isEmpty() || TxtMonth->text().trimmed().isEmpty() || TxtYear->text().trimmed().isEmpty()) {
        ShowMessage(app_, 10012);
        putToday(true, true, true);
        return false;
    }
    const std::optional<QDate> date = CreationDate(TxtYear->text(), TxtMonth->text(), TxtDay->text());
    if (!date) {
        ShowMessage(app_, 10012);
        return false;
    }
    // The box takes the year that CreationDate settled on, because CheckSetupPage works out the
    // date from the boxes once more.
    TxtYear->setText(QString::number(date->year()));
    // The extension is added again below, so one typed by the user has to go first; "Friday.bpl"
    // would otherwise become "Friday.bpl.bpl".
    const QString name = WithoutPoolExtension(TxtName->text());
    if (name.isEmpty()) {
        // ".bpl" alone would make the hidden file ".bpl".
        ShowMessage(app_, 10060);
        TxtName->setText(LoadText(app_, 1502));
        return refuse();
    }
    // The whole name, pasted text included: nothing that reaches another folder or hides a file.
    if (!IsAcceptablePoolName(name)) {
        ShowMessage(app_, 10059);
        return refuse();
    }
    // With "friday" typed, the file is called "Friday.bpl". The search for a namesake uses this
    // final form, not the text in the box.
    const QString fileName = CapitalizeFirst(name) + QStringLiteral(".bpl");
    if (!ExistingNamesake(app_.folders.PoolFolder, fileName).isEmpty()) {
        ShowMessage(app_, 10061);
        return refuse();
    }
    // Folder and name are joined with nothing between them, so PoolFolder must end with a
    // separator.
    PoolPath = app_.folders.PoolFolder + fileName;
    // The values filled in here are the same ones CheckSetupPage passes to checkBox as fallbacks.
    // A change to a default has to be made in both places.
    switch (lotteryType()) {
    case 1:
        Label15->setText(LoadText(app_, 906));
        TxtNum->setText(QStringLiteral("10"));
        TxtMax->setText(QStringLiteral("70"));
        Back3->show();
        TxtNum->setFocus();
        break;
    case 2:
        Label15->setText(LoadText(app_, 951));
        Label18->setText(LoadText(app_, 1521));
        TxtNum->setText(QStringLiteral("6"));
        TxtMax->setText(QStringLiteral("49"));
        Back3->show();
        TxtNum->setFocus();
        break;
    default:
        Label29->setText(LoadText(app_, 1521));
        TxtNum1->setText(QStringLiteral("5"));
        TxtMax1->setText(QStringLiteral("45"));
        TxtMinP->setText(QStringLiteral("1"));
        TxtMaxP->setText(QStringLiteral("45"));
        Back4->show();
        TxtNum1->setFocus();
        break;
    }
    Back2->hide();
    // The next click saves, so the caption and picture change with it. The button's own text is
    // kept equal to the label.
    Label5->setText(LoadText(app_, 769));
    ImgNext->setText(Label5->text());
    ImgNext->setPicture(QStringLiteral(":/pictures/wizard_save.svg"));
    return true;
}

// Accepts a box whose number lies from low to high, both included. Otherwise it shows one message,
// puts the focus in the box and returns false. The lower bound also comes as text because for the
// highest Powerball it is what the user typed.
bool FrmBPNew::checkBox(QLineEdit* box, QLabel* name, const QString& fallback, int low, int high,
                        const QString& lowShown) {
    // An empty box gets its default back but is still refused, so the user sees the value before
    // it is used.
    if (box->text().trimmed().isEmpty()) {
        ShowMessage(app_, 10029, {.inBar = name->text()});
        box->setText(fallback);
        box->setFocus();
        return false;
    }
    // Text that is not a number gives 0, which is below every lower bound used here and so is
    // refused as out of range.
    const int value = box->text().trimmed().toInt();
    if (value < low || value > high) {
        ShowMessage(app_, 10023, {.inBar = lowShown, .after = QString::number(high) + QStringLiteral(" !")});
        box->selectAll();
        box->setFocus();
        return false;
    }
    return true;
}

// Checks the sizes, builds the pool's bytes and has the file written. The checks are joined with
// ||, so they stop at the first bad box and the user gets one message at a time.
bool FrmBPNew::CheckSetupPage() {
    NewBetPool pool;
    pool.lotteryType = lotteryType();
    const std::optional<QDate> date = CreationDate(TxtYear->text(), TxtMonth->text(), TxtDay->text());
    if (!date)
        return false;
    pool.created = *date;
    switch (pool.lotteryType) {
    case 1:
        // Keno allows 2 to 10 numbers per set and Lotto 3 to 9, with a highest number from 20 to
        // 99. As 20 is more than 10, there are always enough different numbers to fill a set.
        if (!checkBox(TxtNum, Label17, QStringLiteral("10"), 2, 10, QStringLiteral("2")) ||
            !checkBox(TxtMax, Label14, QStringLiteral("70"), 20, 99, QStringLiteral("20")))
            return false;
        pool.numbersPerSet = TxtNum->text().toInt();
        pool.highestNumber = TxtMax->text().toInt();
        break;
    case 2:
        if (!checkBox(TxtNum, Label17, QStringLiteral("6"), 3, 9, QStringLiteral("3")) ||
            !checkBox(TxtMax, Label14, QStringLiteral("49"), 20, 99, QStringLiteral("20")))
            return false;
        pool.numbersPerSet = TxtNum->text().toInt();
        pool.highestNumber = TxtMax->text().toInt();
        break;
    default: {
        if (!checkBox(TxtNum1, Label22, QStringLiteral("5"), 4, 9, QStringLiteral("4")) ||
            !checkBox(TxtMax1, Label21, QStringLiteral("45"), 20, 99, QStringLiteral("20")) ||
            !checkBox(TxtMinP, Label26, QStringLiteral("1"), 1, 99, QStringLiteral("1")))
            return false;
        // Read only after TxtMinP has passed its check, because it becomes the lower bound of the
        // next box. With 20 as the lowest Powerball, the highest must be from 20 to 99; equal
        // values are accepted.
        const int lowest = TxtMinP->text().toInt();
        if (!checkBox(TxtMaxP, Label25, QStringLiteral("45"), lowest, 99, TxtMinP->text()))
            return false;
        pool.numbersPerSet = TxtNum1->text().toInt();
        pool.highestNumber = TxtMax1->text().toInt();
        pool.powerballLowest = lowest;
        pool.powerballHighest = TxtMaxP->text().toInt();
        break;
    }
    }
    try {
        // The bytes are complete before the file is created, so an error while building them
        // leaves no file behind.
        WriteNewBetPool(NewBetPoolBytes(app_, pool));
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        accept();
    }
    return true;
}

// An error from CreateBetPoolFile skips the message and accept() below and is caught in
// CheckSetupPage. The success message therefore appears only once the file has been created.
void FrmBPNew::WriteNewBetPool(const QByteArray& bytes) {
    CreateBetPoolFile(app_, PoolPath, bytes);
    ShowMessage(app_, 10063,
                {.before = CapitalizeFirst(QFileInfo(PoolPath).fileName()), .buttons = MsgBox::IconInformation, .beep = false});
    accept();
}

// Serves three kinds of widget: the two captions, the name box and the digit boxes. Anything not
// handled goes on to the dialog.
bool FrmBPNew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label5) {
            // A label does not take the focus, so a date box being edited gets no FocusOut before
            // this call. CheckNamePage therefore has to cope with unpadded text such as "5".
            ImgNext_Click();
            return true;
        }
        if (watched == Label6) {
            ImgCancel_Click();
            return true;
        }
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The mouse press that brings the focus would place the cursor and drop the selection, so
        // the text is selected afterwards. With the box as context, the call is cancelled if the
        // box is gone.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        // Turns "5" into "05". An empty box is left alone, because toInt would give 0 and show
        // "00" as if it had been typed.
        if ((box == TxtDay || box == TxtMonth) && !box->text().isEmpty())
            box->setText(QStringLiteral("%1").arg(box->text().toInt(), 2, 10, QLatin1Char('0')));
        else if (box == TxtYear && !box->text().trimmed().isEmpty())
            box->setText(QString::number(ExpandTwoDigitYear(box->text().toInt())));
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only typed characters are caught here; pasted text is judged as a whole in
        // CheckNamePage. Other keys, Enter included, keep their usual effect in this box.
        if (box == TxtName) {
            if (!text.isEmpty() && IsForbiddenNameCharacter(text.at(0))) {
                ShowMessage(app_, 10059);
                return true;
            }
            return QDialog::eventFilter(watched, event);
        }
        // Enter moves on to the next control, and returning true keeps it from also pressing a
        // default button of the dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Keys without text, such as the arrows, pass through, as do shortcuts with Ctrl or Alt.
        // Backspace is named separately because it carries a control character as its text and
        // would be refused below.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QDialog::eventFilter(watched, event);
        // isDigit also accepts the digits of other scripts; the second test limits the boxes to 0
        // to 9.
        if (!text.at(0).isDigit() || text.at(0).unicode() > 0x7F) {
            ShowMessage(app_, 10062);
            // A wrong key in a date box puts today's value back in that box alone. In the setup
            // boxes all three flags are false, so their text stays as it was.
            putToday(box == TxtDay, box == TxtMonth, box == TxtYear);
            box->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
