// Our windows stay readable on any desktop theme: each text stands out from what it is drawn on.
#include "core/ui/FrmCheck.h"
#include "program/ui/FrmMDI.h"
#include "program/ui/FrmStartUp.h"
#include "core/ui/FrmTip.h"
#include "program/program_commands.h"
#include "support/test_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A dark desktop theme: light texts on dark surfaces.
QPalette darkTheme() {
    QPalette p;
    const QColor dark(40, 40, 40), light(230, 230, 230), dim(120, 120, 120);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, dark);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, light), p.setColor(QPalette::Disabled, role, dim);
    return p;
}

double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: its own base for a text box, its own button face for a
// push button, else the background of the nearest ancestor that fills its own.
QColor surfaceOf(const QWidget* widget, QPalette::ColorGroup group) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(group, QPalette::Base);
    if (widget->inherits("QPushButton"))
        return widget->palette().color(group, QPalette::Button);
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(group, w->backgroundRole());
    return QColor();
}

QColor textOf(const QWidget* widget, QPalette::ColorGroup group) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(group, QPalette::Text);
    if (widget->inherits("QPushButton"))
        return widget->palette().color(group, QPalette::ButtonText);
    return widget->palette().color(group, widget->foregroundRole());
}

// Every label, button and text box of the window that shows a text reads well enough.
void expectReadable(QWidget* window, const char* name) {
    int texts = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        if (text.trimmed().isEmpty())
            continue;
        ++texts;
        const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const double ratio = contrast(textOf(widget, group), surfaceOf(widget, group));
        EXPECT_GE(ratio, 3.0) << name << " " << widget->objectName().toStdString() << ": " << text.toStdString();
    }
    EXPECT_GT(texts, 0) << name;
}

}  // namespace

TEST(WindowColours, EveryTextReadsOnALightAndADarkTheme) {
    const QPalette original = QApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark theme" : "light theme");
        if (dark)
            QApplication::setPalette(darkTheme());
        {
            TestApp t;
            FrmMDI main(t.app, ProgramCommands());
            main.MDIForm_Load();
            main.setTips("A hint");
            expectReadable(&main, "FrmMDI");
            FrmCheck check(t.app, &main);  // disabled by design: the user cannot act on it
            expectReadable(&check, "FrmCheck");
            FrmTip tip(t.app, &main);
            expectReadable(&tip, "FrmTip");
            FrmStartUp splash(t.app);
            splash.ShowSplash();
            expectReadable(&splash, "FrmStartUp");
        }
        QApplication::setPalette(original);
    }
}
