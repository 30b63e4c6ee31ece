/*
 * Lets the user view and change the preferences, with a welcome header on the first run. The
 * constructor builds the controls, drops the header where it is not wanted, sets captions and
 * size, then fills in the currency list and the current values. Choices take effect when
 * CmdOK_Click gathers the controls into a PreferenceChoice, while CmdDefault_Click applies the
 * defaults instead; a new currency is written to the list file at once. Both buttons set saved_
 * before closing, and done reads it to decide whether the currency in memory goes back.
 */
#include "core/ui/FrmSetup.h"

#include "core/app_state.h"
#include "core/currency_list.h"
#include "core/preferences.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
const QString kPictures[3] = {QStringLiteral(":/pictures/setup_date.svg"),
                              QStringLiteral(":/pictures/setup_currency.svg"),
                              QStringLiteral(":/pictures/setup_draws.svg")};
constexpr int kWidth = 8400;
constexpr int kFullHeight = 5625;
constexpr int kCompactHeight = 4750;

QLabel* picture(QWidget* parent, const QString& name, const QString& path) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setFixedSize(TwipsToPixels(480), TwipsToPixels(480));
    image->setPixmap(LoadPicture(path, image->size()));
    return image;
}

QPushButton* button(QWidget* parent, const QString& name) {
    auto* cmd = new QPushButton(parent);
    cmd->setObjectName(name);
    cmd->setCursor(Qt::PointingHandCursor);
    // An auto-default button would take over the Enter key on getting the focus. With this off,
    // Enter keeps pressing the one default button, CmdOK.
    cmd->setAutoDefault(false);
    cmd->setMinimumSize(TwipsToPixels(1455), TwipsToPixels(375));
    return cmd;
}
}  // namespace

FrmSetup::FrmSetup(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmSetup"), kWidth, kCompactHeight),
      app_(app) {

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));

    // The welcome header of the first run.
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    QFont title = label1_->font();
    title.setPointSizeF(14.25);
    title.setBold(true);
    label1_->setFont(title);
    layout->addWidget(label1_);
    line1_ = new QFrame(this);
    line1_->setObjectName(QStringLiteral("Line1"));
    line1_->setFixedHeight(2);
    line1_->setAutoFillBackground(true);
    QPalette red = line1_->palette();
    red.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkRed));
    line1_->setPalette(red);
    layout->addWidget(line1_);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setTextFormat(Qt::PlainText);
    label2_->setWordWrap(true);
    layout->addWidget(label2_);

    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        frames_[i] = new QGroupBox(this);
        frames_[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
    }
    grid->addWidget(frames_[0], 0, 0);
    grid->addWidget(frames_[1], 1, 0);
    grid->addWidget(frames_[2], 0, 1);
    grid->addWidget(frames_[3], 1, 1);
    layout->addLayout(grid);

    // Date format.
    auto* dates = new QHBoxLayout(frames_[0]);
    auto* dateOptions = new QVBoxLayout;
    // The group keeps one option checked at a time. Its ids match the object names, 1 to 4, while
    // opDate_ counts from 0.
    auto* dateGroup = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        auto* option = new QRadioButton(frames_[0]);
        option->setObjectName(QStringLiteral("OpDate_%1").arg(i));
        dateGroup->addButton(option, i);
        dateOptions->addWidget(option);
        opDate_ << option;
    }
    dates->addLayout(dateOptions, 1);
    images_[0] = picture(frames_[0], QStringLiteral("Image1"), kPictures[0]);
    dates->addWidget(images_[0], 0, Qt::AlignTop);

    // Currency and decimals.
    auto* currency = new QGridLayout(frames_[1]);
    label3_ = new QLabel(frames_[1]);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setTextFormat(Qt::PlainText);
    cboCurrency_ = new QComboBox(frames_[1]);
    cboCurrency_->setObjectName(QStringLiteral("CboCurrency"));
    // The box is sized for 20 characters, not for its entries: they are added only after fitSize
    // has fixed the window, and a long one must not push the layout wider.
    cboCurrency_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboCurrency_->setMinimumContentsLength(20);
    label3_->setBuddy(cboCurrency_);
    images_[1] = picture(frames_[1], QStringLiteral("Image2"), kPictures[1]);
    currency->addWidget(label3_, 0, 0, 1, 2);
    currency->addWidget(images_[1], 0, 2, 2, 1, Qt::AlignTop);
    currency->addWidget(cboCurrency_, 1, 0, 1, 2);
    auto* decimals = new QHBoxLayout;
    label4_ = new QLabel(frames_[1]);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setTextFormat(Qt::PlainText);
    decimals->addWidget(label4_);
    auto* decimalGroup = new QButtonGroup(this);
    for (int i = 0; i <= 3; ++i) {
        auto* option = new QRadioButton(QString::number(i), frames_[1]);
        option->setObjectName(QStringLiteral("OpDecimal_%1").arg(i));
        decimalGroup->addButton(option, i);
        decimals->addWidget(option);
        opDecimal_ << option;
    }
    decimals->addStretch(1);
    currency->addLayout(decimals, 2, 0, 1, 3);
    cmdNewCurrency_ = new QPushButton(frames_[1]);
    cmdNewCurrency_->setObjectName(QStringLiteral("CmdNewCurrency"));
    cmdNewCurrency_->setCursor(Qt::PointingHandCursor);
    cmdNewCurrency_->setAutoDefault(false);
    currency->addWidget(cmdNewCurrency_, 3, 0, 1, 3);

    // Miscellaneous.
    auto* misc = new QVBoxLayout(frames_[2]);
    for (int i = 1; i <= 4; ++i) {
        auto* box = new QCheckBox(frames_[2]);
        box->setObjectName(QStringLiteral("ChkMisc_%1").arg(i));
        misc->addWidget(box);
        chkMisc_ << box;
    }
    misc->addStretch(1);

    // Two draws a day.
    auto* draws = new QHBoxLayout(frames_[3]);
    auto* drawOptions = new QVBoxLayout;
    auto* drawGroup = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(frames_[3]);
        option->setObjectName(QStringLiteral("OpSetup_%1").arg(i));
        drawGroup->addButton(option, i);
        drawOptions->addWidget(option);
        opSetup_ << option;
    }
    draws->addLayout(drawOptions, 1);
    images_[2] = picture(frames_[3], QStringLiteral("Image3"), kPictures[2]);
    draws->addWidget(images_[2], 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdDefault_ = button(this, QStringLiteral("CmdDefault"));
    cmdOK_ = button(this, QStringLiteral("CmdOK"));
    cmdOK_->setDefault(true);
    buttons->addWidget(cmdDefault_);
    buttons->addWidget(cmdOK_);
    layout->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, &FrmSetup::CmdOK_Click);
    connect(cmdDefault_, &QPushButton::clicked, this, &FrmSetup::CmdDefault_Click);
    connect(cmdNewCurrency_, &QPushButton::clicked, this, &FrmSetup::CmdNewCurrency_Click);
    // A choice made with the mouse sends the focus on to Save settings.
    QList<QWidget*> choices;
    // Mouse and key presses on these controls pass through eventFilter, which tells choiceClicked
    // how the choice was made.
    for (QRadioButton* option : opDate_) {
        choices << option;
        connect(option, &QRadioButton::clicked, this, &FrmSetup::choiceClicked);
    }
    for (QCheckBox* box : chkMisc_) {
        choices << box;
        connect(box, &QCheckBox::clicked, this, &FrmSetup::choiceClicked);
    }
    choices << cboCurrency_;
    connect(cboCurrency_, &QComboBox::activated, this, &FrmSetup::choiceClicked);
    for (QWidget* choice : choices)
        choice->installEventFilter(this);

    // Load: the first run keeps the welcome header; any other opening is compact.
    if (!app_.settings.FirstRun)
        CompactSetupLayout();
    // The captions decide how much room is needed, so fitSize has to follow them, even when
    // CompactSetupLayout has already called it.
    SetCaptions();
    fitSize();
    CentreForm(this);
    // choiceClicked moves no focus from here until ShowCurrentSettings arms the guard at its end.
    events_.disarm();
    LoadCurrencyList();
    ShowCurrentSettings();
}

void FrmSetup::SetCaptions() {
    setWindowTitle(LoadText(app_, 551));
    setWindowIcon(QIcon(kProgramPicture));
    label1_->setText(LoadText(app_, 58));
    label2_->setText(LoadText(app_, 601));
    frames_[0]->setTitle(LoadText(app_, 602));
    frames_[1]->setTitle(LoadText(app_, 603));
    frames_[2]->setTitle(LoadText(app_, 604));
    frames_[3]->setTitle(LoadText(app_, 616));
    const int dateTexts[4] = {Txt(605), Txt(606), Txt(607), Txt(608)};
    for (int i = 0; i < 4; ++i)
        opDate_[i]->setText(LoadText(app_, dateTexts[i]));
    label3_->setText(LoadText(app_, 609));
    cboCurrency_->setAccessibleName(LoadText(app_, 609));
    label4_->setText(LoadText(app_, 623));
    // Alone, an option would be announced as a bare number. With a caption such as "Decimals:" the
    // colon goes and option 2 is named "Decimals 2".
    for (QRadioButton* option : opDecimal_)
        option->setAccessibleName(LoadText(app_, 623).remove(QLatin1Char(':')).simplified() + QLatin1Char(' ') +
                                  option->text());
    cmdNewCurrency_->setText(LoadText(app_, 611));
    const int miscTexts[4] = {Txt(612), Txt(613), Txt(624), Txt(625)};
    for (int i = 0; i < 4; ++i)
        chkMisc_[i]->setText(LoadText(app_, miscTexts[i]));
    const int drawTexts[3] = {Txt(620), Txt(621), Txt(622)};
    for (int i = 0; i < 3; ++i)
        opSetup_[i]->setText(LoadText(app_, drawTexts[i]));
    cmdDefault_->setText(LoadText(app_, 614));
    cmdOK_->setText(LoadText(app_, 615));
}

// Hidden widgets take no room in the layout, so the rest moves up. The hidden header is also what
// fitSize looks at to pick the height.
void FrmSetup::CompactSetupLayout() {
    label1_->hide();
    line1_->hide();
    label2_->hide();
    fitSize();
}

// Pending layout changes are applied first, so that the sizes read are current. Then the width is
// chosen, and the height follows from it because wrapped text grows taller in a narrower window.
void FrmSetup::fitSize() {
    // The design size, or more where the texts of the language need it.
    layout()->activate();
    // Hidden is asked for, not visible: before the window is shown none of its children is
    // visible, but only a header put away by CompactSetupLayout counts as hidden.
    const bool compact = label1_->isHidden();
    const int width = qMax(TwipsToPixels(kWidth), layout()->minimumSize().width());
    const int height =
        qMax(TwipsToPixels(compact ? kCompactHeight : kFullHeight), layout()->totalHeightForWidth(width));
    setFixedSize(width, height);
    FitWindowTexts(this);
}

// The index is looked up in lines, so the box must hold the same entries in the same order; that
// is why the old contents go first.
void FrmSetup::fillCurrencies(const QStringList& lines) {
    cboCurrency_->clear();
    cboCurrency_->addItems(lines);
    cboCurrency_->setCurrentIndex(CurrentCurrencyIndex(lines, app_.settings.CurrencyName));
}

// Ends in one of two states. With a list, the entries are sorted and the current one is selected;
// with none, or when reading fails, the language's default entry is the only choice and the
// currency controls are disabled.
void FrmSetup::LoadCurrencyList() {
    std::optional<QStringList> lines;
    // A missing list and a failed read both leave lines without a value; this flag keeps a second
    // message from following the first.
    bool unreadable = false;
    try {
        lines = ReadCurrencyList(*app_.services.fileSystem, CurrencyListPath(app_));
    } catch (const RuntimeError& error) {
        // A list that is there but cannot be read is not offered either, with its own message.
        ShowErrorMessage(app_, 10096, error);
        unreadable = true;
    }
    if (!lines) {
        const QString entry = DefaultCurrencyEntry(app_.settings.LanguageIndex);
        if (!unreadable)
            ShowMessage(app_, 10011);
        // Disabling the frame reaches everything in it, the decimals included, though their
        // checked option is still read on saving.
        for (QWidget* control : {static_cast<QWidget*>(frames_[1]), static_cast<QWidget*>(label3_),
                                 static_cast<QWidget*>(label4_), static_cast<QWidget*>(cmdNewCurrency_)})
            control->setEnabled(false);
        cboCurrency_->clear();
        cboCurrency_->addItem(entry);
        cboCurrency_->setCurrentIndex(0);
        cboCurrency_->setEnabled(false);
        // Only the stored setting: CurrencyName follows when the window is saved.
        StoreSetting(app_, Setting::Currency, entry);
        return;
    }
    // A list without a line offers the language's default entry; a currency added to it is kept.
    if (lines->isEmpty())
        lines->append(DefaultCurrencyEntry(app_.settings.LanguageIndex));
    fillCurrencies(SortCurrencyEntries(*lines));
}

// Forces each value into what the controls can show: an unknown date pattern checks the first
// format, a draw sequence of 0 becomes 1 and checks index 0, and 5 decimals become 3. CmdOK_Click
// then saves what is shown, not the value that was out of range.
void FrmSetup::ShowCurrentSettings() {
    const qsizetype date = DatePatterns().indexOf(app_.settings.DatePattern.trimmed());
    opDate_[date >= 0 ? int(date) : 0]->setChecked(true);
    // The order is that of the check boxes, and CmdOK_Click reads them back in the same order.
    const bool flags[4] = {app_.settings.ShowTips, app_.settings.UpdateWarning, app_.settings.MaximizeWindow,
                           app_.settings.RunAtStartup};
    for (int i = 0; i < 4; ++i)
        chkMisc_[i]->setChecked(flags[i]);
    opSetup_[qBound(1, app_.settings.DrawSequence, 3) - 1]->setChecked(true);
    opDecimal_[qBound(0, app_.settings.DecimalPlaces, 3)]->setChecked(true);
    events_.arm();
}

// Remembers only the last kind of input. The press comes before the click it causes, so
// choiceClicked finds byMouse_ already set; a later key press clears it.
bool FrmSetup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        byMouse_ = true;
    else if (event->type() == QEvent::KeyPress)
        byMouse_ = false;
    return QDialog::eventFilter(watched, event);
}

void FrmSetup::choiceClicked() {
    // Only a mouse choice moves on: keys keep walking through the options.
    if (events_.armed() && byMouse_)
        cmdOK_->setFocus();
}

// ShowCurrentSettings has checked one option in each exclusive group, so each loop finds a value.
// Index 2 of opSetup_ gives draw sequence 3, while index 2 of opDecimal_ gives two decimals.
void FrmSetup::CmdOK_Click() {
    PreferenceChoice choice;
    for (int i = 0; i < 4; ++i)
        if (opDate_[i]->isChecked())
            choice.datePattern = DatePatterns()[i];
    for (int i = 0; i < 3; ++i)
        if (opSetup_[i]->isChecked())
            choice.drawSequence = i + 1;
    for (int i = 0; i < 4; ++i)
        if (opDecimal_[i]->isChecked())
            choice.decimalPlaces = i;
    choice.showTips = chkMisc_[0]->isChecked();
    choice.updateWarning = chkMisc_[1]->isChecked();
    choice.maximizeWindow = chkMisc_[2]->isChecked();
    choice.runAtStartup = chkMisc_[3]->isChecked();
    choice.currency = cboCurrency_->currentText();
    SavePreferences(app_, choice);
    // accept runs done, which would put the stored currency back if this were not set first.
    saved_ = true;
    accept();
}

void FrmSetup::CmdDefault_Click() {
    DefaultPreferences(app_);
    saved_ = true;
    accept();
}

// Asks for the country and then the currency; a blank answer to either ends it with a beep and
// nothing changed.
void FrmSetup::CmdNewCurrency_Click() {
    const QString country = AskText(app_, 617, {.title = 618}).trimmed();
    if (country.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString currency = AskText(app_, 619, {.title = 618}).trimmed();
    if (currency.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString entry = NewCurrencyEntry(currency, country);
    // Taken from the box, not the file, so a default entry offered for an empty list is written
    // too.
    QStringList entries;
    for (int i = 0; i < cboCurrency_->count(); ++i)
        entries << cboCurrency_->itemText(i);
    entries << entry;
    const QString path = CurrencyListPath(app_);
    try {
        WriteCurrencyList(*app_.services.fileSystem, path, SortCurrencyEntries(entries));
        // Set only after the write has succeeded, and before the refill, which selects by this
        // name. Closing without saving undoes it in done, while the new line stays in the file.
        app_.settings.CurrencyName = entry;
        fillCurrencies(ReadCurrencyList(*app_.services.fileSystem, path).value_or(QStringList()));
    } catch (const RuntimeError& error) {
        // The list on disk is as it was; so are the choices on show.
        ShowErrorMessage(app_, 10096, error);
    }
}

// Both buttons come here through accept, the close box and Escape through the dialog's reject.
void FrmSetup::done(int result) {
    // Closed without saving: the currency in memory is the stored one again.
    if (!saved_)
        RestoreStoredCurrency(app_);
    app_.settings.FirstRun = false;
    QDialog::done(result);
}

void FrmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    // The focus starts on the default button, so pressing Enter right away saves the settings as
    // shown.
    cmdOK_->setFocus();
}
