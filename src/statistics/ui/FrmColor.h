#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "statistics/statistics_windows.h"

#include <QList>

class ColourBox;
class QFrame;
class QPushButton;

// The colour chooser: a palette of 48 colours; the colour handed in is framed when the palette
// holds it. OK hands the framed colour back; Cancel or closing hands nothing back.
class FrmColor : public FixedWindow {
    Q_OBJECT
public:
    FrmColor(AppState& app, quint32 colour, QWidget* parent = nullptr);

    const ColourChoice& windowResult() const { return choice_; }
    // The framed cell (1..48), 0 when none is.
    int framedCell() const { return framed_; }
    void Color_Click(int cell);

    QList<ColourBox*> Color;  // Color[k - 1] is Color(k)
    QFrame* Border = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    void frame(int cell);

    AppState& app_;
    quint32 chosen_ = 0;
    int framed_ = 0;
    ColourChoice choice_;
};
