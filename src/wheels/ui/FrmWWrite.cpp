#include "wheels/ui/FrmWWrite.h"

#include "core/file_services.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "wheels/wheel_file.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace {

constexpr int kLowestPerGame = 3;
constexpr int kHighestPerGame = 9;
constexpr int kHighestNumbers = 99;
constexpr int kLowestMatch = 2;
// The numbers wheeled and the match requirement chosen after each change of k.
constexpr int kChosenNumbers = 10;
constexpr int kChosenMatch = 3;
// The bytes a written wheel's header may take (72 or 73; 75 keeps a little room).
constexpr qint64 kHeaderSpace = 75;

// Fills the list with the values low to high, each once, its text from `text`.
void FillValues(QComboBox* list, int low, int high, const std::function<QString(int)>& text) {
    list->clear();
    for (int value = low; value <= high; ++value)
        list->addItem(text(value), value);
}

int ChosenValue(const QComboBox* list) { return list->currentData().toInt(); }

}  // namespace

FrmWWrite::FrmWWrite(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmWWrite"), 5580, 3600),
      app_(app) {
    setWindowTitle(LoadText(app_, 3001));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_wheel.svg")));
    setMouseTracking(true);

    // The four lists, each beside its caption, and the name the wheel will take.
    const auto caption = [this](const char* name, int text, int top) {
        return TwipsLabel(this, QLatin1String(name), 120, top, 2700, 285,
                          {.text = LoadText(app_, text), .alignment = Qt::AlignRight | Qt::AlignVCenter});
    };
    const auto list = [this](const char* name, QLabel* label, int top) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(label->text());
        box->setMaxVisibleItems(16);
        PlaceTwips(box, 2940, top, 2400, 315);
        return box;
    };
    CboPick = list("CboPick", caption("Label1", 2859, 165), 150);
    CboNumbers = list("CboNumbers", caption("Label2", 3006, 645), 630);
    CboMatch = list("CboMatch", caption("Label3", 3003, 1125), 1110);
    CboGuarantee = list("CboGuarantee", caption("Label4", 3004, 1605), 1590);
    QLabel* nameCaption = caption("Label5", 3008, 2085);
    LbName = TwipsLabel(this, QStringLiteral("LbName"), 2940, 2085, 2400, 285,
                        {.colour = LookColor::DarkBlue});
    // Heard as its caption; the fitting gives the name it shows as its description.
    LbName->setAccessibleName(nameCaption->text());

    // Next step and Cancel: picture buttons, each with its caption under it, which a click on the
    // caption also runs.
    const auto command = [this](const char* name, const QString& picture, int left, int text, const char* labelName,
                                QLabel*& label) {
        auto* button = new PictureButton(picture, this);
        button->setObjectName(QLatin1String(name));
        PlaceTwips(button, left, 2520, 480, 480);
        label = TwipsLabel(this, QLatin1String(labelName), left - 210, 3030, 900, 240,
                           {.text = LoadText(app_, text), .alignment = Qt::AlignCenter, .wordWrap = true});
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        button->setText(label->text());
        return button;
    };
    ImgCancel = command("ImgCancel", QStringLiteral(":/pictures/wizard_cancel.svg"), 600, 868, "LbCancel", LbCancel);
    ImgNext = command("ImgNext", QStringLiteral(":/pictures/wizard_next.svg"), 4500, 867, "LbNext", LbNext);
    connect(ImgNext, &QAbstractButton::clicked, this, [this] {
        if (events_.armed())
            ImgNext_Click();
    });
    connect(ImgCancel, &QAbstractButton::clicked, this, [this] {
        if (events_.armed())
            ImgCancel_Click();
    });

    // A choice of the user's, by mouse or by keys, runs the list's Click; the window's own fills
    // stay quiet.
    const auto onChoice = [this](QComboBox* box, void (FrmWWrite::*click)()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, click] {
            if (events_.armed())
                (this->*click)();
        });
    };
    onChoice(CboPick, &FrmWWrite::CboPick_Click);
    onChoice(CboNumbers, &FrmWWrite::CboNumbers_Click);
    onChoice(CboMatch, &FrmWWrite::CboMatch_Click);
    onChoice(CboGuarantee, &FrmWWrite::CboGuarantee_Click);

    setTabOrder(CboPick, CboNumbers);
    setTabOrder(CboNumbers, CboMatch);
    setTabOrder(CboMatch, CboGuarantee);
    setTabOrder(CboGuarantee, ImgNext);
    setTabOrder(ImgNext, ImgCancel);

    LoadState();
    SetFixedTwipsSize(this, 5580, 3600);
    CentreForm(this);
    events_.arm();
    CboPick->setFocus();
}

void FrmWWrite::LoadState() {
    {
        const auto quiet = events_.quiet();
        FillValues(CboPick, kLowestPerGame, kHighestPerGame,
                   [this](int k) { return LoadText(app_, 2855) + QString::number(k); });
        CboPick->setCurrentIndex(6 - kLowestPerGame);
    }
    CboPick_Click();
}

void FrmWWrite::CboPick_Click() {
    {
        const auto quiet = events_.quiet();
        CboNumbers->clear();
        CboMatch->clear();
        CboGuarantee->clear();
        k_ = ChosenValue(CboPick);
        const auto number = [](int value) { return QString::number(value); };
        FillValues(CboNumbers, k_, kHighestNumbers, number);
        CboNumbers->setCurrentIndex(kChosenNumbers - k_);
    }
    CboNumbers_Click();
    {
        const auto quiet = events_.quiet();
        FillValues(CboMatch, kLowestMatch, k_, [](int value) { return QString::number(value); });
        CboMatch->setCurrentIndex(kChosenMatch - kLowestMatch);
    }
    CboMatch_Click();
}

void FrmWWrite::CboNumbers_Click() {
    n_ = ChosenValue(CboNumbers);
    ShowName();
}

void FrmWWrite::CboMatch_Click() {
    m_ = ChosenValue(CboMatch);
    {
        const auto quiet = events_.quiet();
        FillValues(CboGuarantee, kLowestMatch, m_, [](int value) { return QString::number(value); });
        CboGuarantee->setCurrentIndex(CboGuarantee->count() > 1 ? 1 : 0);
    }
    CboGuarantee_Click();
}

void FrmWWrite::CboGuarantee_Click() {
    g_ = ChosenValue(CboGuarantee);
    ShowName();
}

void FrmWWrite::ShowName() {
    ScratchText = FindFreeWheelName(app_.folders.WheelFolder, g_, m_, n_, k_);
    LbName->setText(ScratchText.isEmpty() ? LoadText(app_, 30705) : ScratchText);
}

void FrmWWrite::ImgNext_Click() {
    // Nothing the user does reaches the window until this ends.
    const auto quiet = events_.quiet();
    // The name again: another wheel may have taken it since it was shown.
    const QString path = NewWheelPath(app_, g_, m_, n_, k_);
    ShowName();
    if (path.isEmpty())
        return;
    if (!CheckDiskSpace(app_, kHeaderSpace, QFileInfo(path).fileName(), 10119))
        return;
    if (!WriteWheel(path)) {
        LoadState();
        return;
    }
    choice_.DialogCancelled = false;
    accept();
}

bool FrmWWrite::WriteWheel(const QString& path) {
    try {
        CreateWrittenWheel(*app_.services.fileSystem, path, g_, m_, n_);
    } catch (const RuntimeError& error) {
        ShowFileErrorMessage(app_, 10025, error, path);
        return false;
    }
    SetHourglass();
    // The new wheel becomes current once its header is read back; until then the current wheel
    // stays what it was.
    const QString formerWheel = app_.files.WheelFilePath;
    app_.files.WheelFilePath = path;
    try {
        ReadWheelHeader(app_);
    } catch (const RuntimeError& error) {
        app_.files.WheelFilePath = formerWheel;
        app_.services.fileSystem->remove(path);
        SetDefaultPointer();
        ShowFileErrorMessage(app_, 10025, error, path);
        return false;
    }
    app_.files.WheelPoolFilePath.clear();
    return true;
}

void FrmWWrite::ImgCancel_Click() { reject(); }

// The pointer is the default one again once the window has gone (the chain's next window shows
// its own).
void FrmWWrite::done(int result) {
    SetDefaultPointer();
    FixedWindow::done(result);
}

bool FrmWWrite::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && events_.armed()) {
        if (watched == LbNext) {
            ImgNext_Click();
            return true;
        }
        if (watched == LbCancel) {
            ImgCancel_Click();
            return true;
        }
    }
    return FixedWindow::eventFilter(watched, event);
}

// Over the window itself the status box shows the window's caption.
void FrmWWrite::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

void FrmWWrite::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
