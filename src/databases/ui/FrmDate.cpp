#include "databases/ui/FrmDate.h"

#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "databases/draw_date_choice.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

const QString kCalendarPicture = QStringLiteral(":/pictures/date_calendar.svg");
const QString kDrawDayPicture = QStringLiteral(":/pictures/date_hand.svg");
const QString kWarningPicture = QStringLiteral(":/pictures/date_warning.svg");

constexpr int kWidth = 7080;
constexpr int kCalendarHeight = 2625;
constexpr int kMarkerSize = 240;

// A button at its design place, counted from the window's right edge (at `right` pixels).
QPushButton* CommandButton(QWidget* parent, const QString& name, int left, int right) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(left, 3450, 1200, 420).translated(right - TwipsToPixels(kWidth), 0));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

FrmDate::FrmDate(AppState& app, PickerMode mode, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmDate"), kWidth, 4065),
      app_(app),
      mode_(mode) {
    // The design width, or more where the line under the markers needs it.
    const int width = qMax(TwipsToPixels(kWidth),
                           fontMetrics().horizontalAdvance(LoadText(app_, 1352)) + TwipsToPixels(240));
    setFixedSize(width, TwipsToPixels(4065));
    FitWindowTexts(this);

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("Calendar"));
    calendar_->setGeometry(0, 0, width, TwipsToPixels(kCalendarHeight));
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    // Its month and day names in the program's language.
    calendar_->setLocale(LanguageLocale(app_.settings.LanguageIndex));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    // Every change of the selected date made by the user is a pick, and so is a click or Enter on
    // the date already selected.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &FrmDate::datePicked);
    connect(calendar_, &QCalendarWidget::clicked, this, &FrmDate::datePicked);
    connect(calendar_, &QCalendarWidget::activated, this, &FrmDate::datePicked);

    // One marker under each weekday column, Sunday first.
    const int marker = TwipsToPixels(kMarkerSize);
    for (int i = 0; i < 7; ++i) {
        markers_[i] = new QLabel(this);
        markers_[i]->setObjectName(QStringLiteral("Img_%1").arg(i + 1));
        markers_[i]->setGeometry((2 * i + 1) * width / 14 - marker / 2, TwipsToPixels(kCalendarHeight + 30), marker,
                                 marker);
        QString oneDay(7, QLatin1Char('0'));
        oneDay[i] = QLatin1Char('1');
        markers_[i]->setAccessibleName(DescribeDrawDays(app_, oneDay));
    }

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(0, TwipsToPixels(2955), width, TwipsToPixels(225));
    SetLabelColour(label1_, LookColor::DarkRed);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::HLine);
    frame1->setFrameShadow(QFrame::Sunken);
    frame1->setGeometry(TwipsToPixels(60), TwipsToPixels(3240), width - TwipsToPixels(120), 2);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(image1, 180, 3420, 480, 480);
    image1->setPixmap(LoadPicture(kCalendarPicture, image1->size()));

    auto* label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setTextFormat(Qt::PlainText);
    PlaceTwips(label2, 780, 3555, 2250, 225);

    cmdReset_ = CommandButton(this, QStringLiteral("CmdReset"), 3150, width);
    cmdCancel_ = CommandButton(this, QStringLiteral("CmdCancel"), 4440, width);
    cmdOK_ = CommandButton(this, QStringLiteral("CmdOK"), 5730, width);
    connect(cmdReset_, &QPushButton::clicked, this, &FrmDate::CmdReset_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmDate::CmdOK_Click);
    // Enter takes the date picked, never Reset (which the focus order would make the default).
    cmdOK_->setDefault(true);
    setTabOrder(calendar_, cmdReset_);
    setTabOrder(cmdReset_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdOK_);

    // Texts and pictures in the current language.
    setWindowTitle(LoadText(app_, 1351));
    setWindowIcon(QIcon(kCalendarPicture));
    label1_->setText(LoadText(app_, 1352));
    label2->setText(LoadText(app_, 1353));
    calendar_->setAccessibleName(label2->text());
    // The grid of days takes the focus: it is the one a screen reader names.
    if (auto* days = calendar_->findChild<QTableView*>())
        days->setAccessibleName(label2->text());
    cmdReset_->setText(LoadText(app_, 1355));
    cmdCancel_->setText(LoadText(app_, 56));
    cmdOK_->setText(LoadText(app_, 1354));

    Form_Load();
}

void FrmDate::Form_Load() {
    openingDate_ = app_.lottery.EntryDrawDate;
    showDate(openingDate_);
    calendar_->setFocus();
    CentreForm(this);
}

void FrmDate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
}

// The markers, the calendar on the date of the code (today when the code is no date) and OK
// disabled until the user picks a date.
void FrmDate::showDate(const PackedText& code) {
    showDrawDayMarkers();
    QDate date;
    try {
        date = DecodeDateCode(code);
    } catch (const RuntimeError&) {
        date = app_.services.clock->today();
    }
    moveWarningMarker(date);
    // Set by the window, not picked: OK stays disabled.
    calendar_->setCurrentPage(date.year(), date.month());
    calendar_->setSelectedDate(date);
    chosenDate_ = QDate();
    cmdOK_->setEnabled(false);
}

void FrmDate::showDrawDayMarkers() {
    warningMarkerDay_ = 0;
    for (int weekday = 1; weekday <= 7; ++weekday)
        setMarker(weekday, IsDrawDay(app_.lottery.DrawDays, weekday) ? Marker::DrawDay : Marker::None);
    label1_->setAccessibleDescription(DescribeDrawDays(app_, app_.lottery.DrawDays));
}

void FrmDate::setMarker(int weekday, Marker marker) {
    QLabel* image = markers_[weekday - 1];
    markerShown_[weekday - 1] = marker;
    switch (marker) {
    case Marker::None:
        image->clear();
        image->setAccessibleDescription(QString());
        break;
    case Marker::DrawDay:
        image->setPixmap(LoadPicture(kDrawDayPicture, image->size()));
        image->setAccessibleDescription(LoadText(app_, 30510));
        break;
    case Marker::Warning:
        image->setPixmap(LoadPicture(kWarningPicture, image->size()));
        image->setAccessibleDescription(LoadText(app_, 30511));
        break;
    }
}

PickedDate FrmDate::windowResult() const { return PickedDate{app_.lottery.EntryDrawDate, resortRequested_}; }

FrmDate::Marker FrmDate::marker(int weekday) const {
    return weekday >= 1 && weekday <= 7 ? markerShown_[weekday - 1] : Marker::None;
}

// At most one warning: under the weekday of the date when that weekday is no draw day.
void FrmDate::moveWarningMarker(const QDate& date) {
    if (warningMarkerDay_ != 0)
        setMarker(warningMarkerDay_, Marker::None);
    warningMarkerDay_ = 0;
    const int weekday = DrawDayNumber(date);
    if (!IsDrawDay(app_.lottery.DrawDays, weekday)) {
        setMarker(weekday, Marker::Warning);
        warningMarkerDay_ = weekday;
    }
}

void FrmDate::datePicked() {
    chosenDate_ = calendar_->selectedDate();
    cmdOK_->setEnabled(true);
    moveWarningMarker(chosenDate_);
}

void FrmDate::CmdOK_Click() {
    if (!chosenDate_.isValid())
        return;
    resortRequested_ =
        mode_ == PickerMode::Add ? AcceptNewDrawDate(app_, chosenDate_) : AcceptEditedDrawDate(app_, chosenDate_);
    accept();
}

void FrmDate::CmdReset_Click() {
    try {
        ReloadLottery(app_);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        return;
    }
    if (mode_ == PickerMode::Edit)
        app_.lottery.EntryDrawDate = openingDate_;
    showDate(app_.lottery.EntryDrawDate);
    calendar_->setFocus();
}
