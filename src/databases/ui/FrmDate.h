#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "databases/database_windows.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class QPushButton;

// The draw-date picker: a month calendar (weeks from Sunday) over a row of seven markers, one
// under each weekday column: a hand under every draw day, a warning under the weekday of the
// date on display when it is no draw day. OK is enabled only once the user has picked a date and
// then applies the rules of the mode (databases/draw_date_choice.h); Reset reads the header again
// and shows the suggested date (adding a draw) or the opening date (editing one); Cancel, Escape
// and the close box change nothing. Its result is the entry date as it stands when it closes and
// whether the date taken asks for a resort once the draw is written.
class FrmDate : public FixedWindow {
    Q_OBJECT
public:
    FrmDate(AppState& app, PickerMode mode, QWidget* parent = nullptr);

    PickerMode mode() const { return mode_; }
    PickedDate windowResult() const;
    QDate chosenDate() const { return chosenDate_; }
    // What the marker under the weekday (1 Sunday to 7 Saturday) shows.
    enum class Marker { None, DrawDay, Warning };
    Marker marker(int weekday) const;
    // The weekday under whose column the warning stands, 0 when it stands nowhere.
    int warningMarkerDay() const { return warningMarkerDay_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void showDate(const PackedText& code);
    void showDrawDayMarkers();
    void setMarker(int weekday, Marker marker);
    void moveWarningMarker(const QDate& date);
    void datePicked();
    void CmdOK_Click();
    void CmdReset_Click();

    AppState& app_;
    PickerMode mode_;
    QCalendarWidget* calendar_;
    QLabel* markers_[7];
    Marker markerShown_[7] = {};
    QLabel* label1_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdReset_;
    PackedText openingDate_;
    QDate chosenDate_;
    int warningMarkerDay_ = 0;
    bool resortRequested_ = false;
};
