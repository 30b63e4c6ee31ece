/*
 * Builds the chart settings window from tables, fills it with the settings in force and stores
 * them again on request. showChartColours and shownSetup are each other's reverse: one copies a
 * ChartSetup into the boxes, the other reads a ChartSetup back from the controls. Both rely on the
 * groups of kGroups standing in the order of the setup's charts. Colours and choices live in the
 * controls alone until CmdProceed_Click stores them; CmdDefault_Click ignores them and stores the
 * defaults. Both buttons end in finish, which sets the option and closes the window.
 */
#include "statistics/ui/FrmGraphSetup.h"

#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "statistics/statistics_sample.h"
#include "statistics/ui/colour_box.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One colour box: the object name under which box() finds it, and the number of its caption text.
struct ColourBoxLayout {
    const char* name;
    int caption;
};
struct GroupSpec {
    int caption;
    QList<ColourBoxLayout> boxes;
};
// The order carries meaning: group g takes places[g] and charts[g], and in each group the first
// box is the background and the rest are bars. FreqLow10, for instance, is box 2 of group 0 and so
// bars[1] of charts[0]. A new group needs a rectangle in places and a chart in the setup as well.
const QList<GroupSpec> kGroups = {
    {Txt(3310), {{"FreqBack", Txt(3305)}, {"FreqTop10", Txt(3306)}, {"FreqLow10", Txt(3307)}, {"FreqOthers", Txt(3308)}}},
    {Txt(3311), {{"SkipBack", Txt(3305)}, {"SkipOthers", Txt(3309)}}},
    {Txt(3313), {{"OddBack", Txt(3305)}, {"OddOthers", Txt(3309)}}},
    {Txt(3314), {{"BlockBack", Txt(3305)}, {"BlockOthers", Txt(3309)}}},
    {Txt(3315), {{"SumBack", Txt(3305)}, {"SumOthers", Txt(3309)}}},
};

constexpr int kOptionTexts[] = {Txt(4103), Txt(4104), Txt(4105)};
constexpr int kStyleTexts[] = {Txt(3316), Txt(3317), Txt(3318)};

}  // namespace

FrmGraphSetup::FrmGraphSetup(AppState& app, int option, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmGraphSetup"), 8280, 5520), app_(app) {
    setWindowIcon(QIcon(QStringLiteral(":/pictures/quarvelline.svg")));
    setWindowTitle(LoadText(app_, 3301));

    // The colour groups: the frequency chart on the left, the four others in two columns.
    const QRect places[] = {{120, 120, 2640, 1500}, {2880, 120, 2640, 900}, {5640, 120, 2520, 900},
                            {2880, 1080, 2640, 900}, {5640, 1080, 2520, 900}};
    for (int g = 0; g < kGroups.size(); ++g) {
        auto* group = new QGroupBox(LoadText(app_, kGroups[g].caption), this);
        group->setObjectName(QStringLiteral("Frame_%1").arg(g + 1));
        PlaceTwips(group, places[g].x(), places[g].y(), places[g].width(), places[g].height());
        QList<ColourBox*> chart;
        for (int b = 0; b < kGroups[g].boxes.size(); ++b) {
            const ColourBoxLayout& box = kGroups[g].boxes[b];
            auto* colour = new ColourBox(group);
            colour->setObjectName(QLatin1String(box.name));
            // Rows are 300 twips apart: the fourth box (b = 3) starts at 300 + 900 = 1200 and ends
            // at 1440, just inside the 1500 of the frequency group.
            PlaceTwips(colour, 120, 300 + 300 * b, 735, 240);
            const QLabel* caption = TwipsLabel(group, QLatin1String(box.name) + QStringLiteral("Label"), 960, 300 + 300 * b,
                                               places[g].width() - 1020, 240, {.text = LoadText(app_, box.caption)});
            colour->setAccessibleName(group->title() + QStringLiteral(": ") + caption->text());
            connect(colour, &ColourBox::clicked, this, [this, colour] { ColourBox_Click(colour); });
            chart << colour;
        }
        boxes_ << chart;
    }

    auto* features = new QGroupBox(LoadText(app_, 4106), this);
    features->setObjectName(QStringLiteral("Frame_Features"));
    PlaceTwips(features, 120, 2100, 4200, 1260);
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(LoadText(app_, kOptionTexts[i - 1]), features);
        option->setObjectName(QStringLiteral("SCompile_%1").arg(i));
        PlaceTwips(option, 120, 300 + 300 * (i - 1), 3960, 255);
        // The click is ignored until the constructor arms events_ as its last step; after that, a
        // choice moves the focus on to the button that stores it.
        connect(option, &QRadioButton::clicked, this, [this] {
            if (events_.armed())
                CmdProceed->setFocus();
        });
        SCompile << option;
    }
    auto* styles = new QGroupBox(LoadText(app_, 3312), this);
    styles->setObjectName(QStringLiteral("Frame_Styles"));
    PlaceTwips(styles, 4440, 2100, 3720, 1260);
    for (int i = 1; i <= 3; ++i) {
        auto* style = new QRadioButton(LoadText(app_, kStyleTexts[i - 1]), styles);
        style->setObjectName(QStringLiteral("GraphStyle_%1").arg(i));
        PlaceTwips(style, 120, 300 + 300 * (i - 1), 3480, 255);
        connect(style, &QRadioButton::clicked, this, [this] {
            if (events_.armed())
                CmdProceed->setFocus();
        });
        GraphStyle << style;
    }

    TwipsLabel(this, QStringLiteral("Label1"), 120, 3480, 8040, 480, {.text = LoadText(app_, 3304), .wordWrap = true});

    CmdDefault = new QPushButton(LoadText(app_, 3302), this);
    CmdDefault->setObjectName(QStringLiteral("CmdDefault"));
    PlaceTwips(CmdDefault, 2760, 4440, 2520, 420);
    CmdProceed = new QPushButton(LoadText(app_, 3303), this);
    CmdProceed->setObjectName(QStringLiteral("CmdProceed"));
    PlaceTwips(CmdProceed, 5400, 4440, 2520, 420);
    for (QPushButton* button : {CmdDefault, CmdProceed}) {
        button->setCursor(Qt::PointingHandCursor);
        // An auto-default button takes over Enter while it has the focus. With this off, Enter on
        // CmdDefault still presses CmdProceed and does not store the defaults.
        button->setAutoDefault(false);
    }
    CmdProceed->setDefault(true);
    connect(CmdDefault, &QPushButton::clicked, this, &FrmGraphSetup::CmdDefault_Click);
    connect(CmdProceed, &QPushButton::clicked, this, &FrmGraphSetup::CmdProceed_Click);

    CentreForm(this);
    // The option is tested because it becomes an index; a value outside 1 to 3 checks no button.
    if (option >= 1 && option <= 3)
        SCompile[option - 1]->setChecked(true);
    // Disabling a radio button does not uncheck it, so the option handed in stays visible even
    // where this lottery does not offer it.
    for (int i = 1; i <= 3; ++i)
        SCompile[i - 1]->setEnabled(ExtraOptionEnabled(app_.lottery, i));
    const ChartSetup current = CurrentChartSetup(app_);
    // Used as an index without a test: the style must be 1, 2 or 3.
    GraphStyle[current.style - 1]->setChecked(true);
    // Both fields start with the option handed in, so a window closed without storing gives that
    // option back unchanged.
    result_.optionAtOpening = option;
    result_.option = option;
    showChartColours();
    events_.arm();
}

// The search goes through the group boxes too, as they are the parents of the colour boxes; an
// unknown name gives null.
ColourBox* FrmGraphSetup::box(const char* name) const { return findChild<ColourBox*>(QLatin1String(name)); }

void FrmGraphSetup::showChartColours() {
    const ChartSetup current = CurrentChartSetup(app_);
    for (int g = 0; g < boxes_.size(); ++g) {
        const ChartSettings& chart = current.charts[std::size_t(g)];
        boxes_[g][0]->setColour(chart.background);
        // Box b shows bar b - 1, because box 0 is the background; value() gives a default colour
        // where the list is too short, instead of reading past its end.
        for (int b = 1; b < boxes_[g].size(); ++b)
            boxes_[g][b]->setColour(chart.bars.value(b - 1));
    }
}

ChartSetup FrmGraphSetup::shownSetup() const {
    ChartSetup setup;
    for (int i = 0; i < GraphStyle.size(); ++i)
        if (GraphStyle[i]->isChecked())
            setup.style = i + 1;
    for (int g = 0; g < boxes_.size(); ++g) {
        ChartSettings& chart = setup.charts[std::size_t(g)];
        // The window has one style for all charts, so it is copied into every chart as well as
        // into the setup itself.
        chart.style = setup.style;
        chart.background = boxes_[g][0]->colour();
        for (int b = 1; b < boxes_[g].size(); ++b)
            chart.bars << boxes_[g][b]->colour();
    }
    return setup;
}

// Gives the number of the checked button; 3 is also the answer when none is checked.
int FrmGraphSetup::chosenOption() const {
    if (SCompile[0]->isChecked())
        return 1;
    if (SCompile[1]->isChecked())
        return 2;
    return 3;
}

void FrmGraphSetup::ColourBox_Click(ColourBox* colourBox) {
    const std::optional<ColourChoice> chosen = OpenWindow(app_, Windows::FrmColor, colourBox->colour());
    // The optional is tested before its content, and a cancelled chooser leaves the box as it was.
    // The new colour is only shown here; CmdProceed_Click stores it.
    if (chosen && chosen->chosen)
        colourBox->setColour(chosen->colour);
}

// The controls are read and stored first, then finish closes the window with the option checked.
void FrmGraphSetup::CmdProceed_Click() {
    StoreChartSetup(app_, shownSetup());
    finish(chosenOption());
}

// The boxes are not repainted with the defaults, since the window closes at once.
void FrmGraphSetup::CmdDefault_Click() {
    StoreDefaultChartSetup(app_);
    finish(DefaultExtraOption(app_.lottery));
}

// The one place that clears DialogCancelled, which tells the caller that settings were stored; the
// result has to be complete before accept.
void FrmGraphSetup::finish(int option) {
    // The option stays the one of the loaded lottery's analyses until another database is loaded.
    app_.lottery.SavedExtraOption = option;
    result_.option = option;
    result_.DialogCancelled = false;
    accept();
}

void FrmGraphSetup::changeEvent(QEvent* event) {
    // This event comes both when the window gains activation and when it loses it; the second test
    // keeps the gain only.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
