#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "core/ui/info_pane.h"
#include "databases/draw_entry.h"

class PictureButtonRow;
class QLabel;
class QLineEdit;

// The window that appends new draws to the loaded database, one draw date at a time. Numbers are
// typed two digits at a time into one box (or pasted from the clipboard) and go to the lists of
// the draw in their fixed order (databases/draw_entry.h); Add writes the complete draw behind the
// last record, under its standby copy, resorts the database when the date asks for it, and starts
// again with the next draw date. The record is laid out by the header of the database read from
// its file when the window opens and after each write.
class FrmAddEntry : public FixedWindow {
    Q_OBJECT
public:
    FrmAddEntry(AppState& app, QWidget* parent = nullptr);

    // The buttons: 0 Help, 1 Undo, 2 Clear, 3 Date, 4 Add.
    void Img_Click(int index);
    // Enters the numbers of the clipboard's text, as if typed, 0.1 s apart (a double-click on the
    // date, or Ctrl+V wherever the focus is; the box's own paste never runs). After a number it
    // refused, the focus goes to the box once the paste is over, where the box takes it.
    void PasteNumbers();

    const DrawEntry& entry() const { return entry_; }
    bool pasting() const { return pasting_; }
    // A date picked for the draw under entry asks for a resort once it is written.
    bool resortRequested() const { return resortRequested_; }

    QLineEdit* TxtNum = nullptr;
    QLabel* LbDraw = nullptr;
    InfoPaneView* Back1 = nullptr;
    InfoPaneView* Back2 = nullptr;
    PictureButtonRow* commands() const { return commands_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool readHeader();
    void captionWindow();
    void ShowEntryInfo();
    void ShowEntryStatus();
    void ResetEntry();
    void UndoLastEntry();
    void AddDraw();
    void chooseDate();
    void help();
    void numberTyped(const QString& text);
    bool keyOfTheBox(QKeyEvent* event);
    void focusEntry();

    AppState& app_;
    DrawEntry entry_;
    PictureButtonRow* commands_ = nullptr;
    bool pasting_ = false;
    int refusals_ = 0;        // numbers refused since the window opened
    bool rewriting_ = false;  // the window itself changes the box: no number entry
    bool busy_ = false;       // a command is running (Add, Date, Help)
    bool resortRequested_ = false;
};
