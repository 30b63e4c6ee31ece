#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "core/ui/info_pane.h"
#include "databases/draw_editor.h"

#include <QList>

class PictureButtonRow;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeView;
class EditListModel;

// The window in which the user corrects, redates or deletes the draws recorded in the loaded
// database. The list shows every draw (read through the draw reader, a moment after the window
// opens, behind a cover that tells the progress); choosing a line loads its record into the number
// boxes, as many open as the record holds. Update rewrites that record in place, Delete removes it,
// Date gives it a new date that the next Update writes (with a resort), Print hands the database
// to the print dialog. Every change goes through the window's own standby copy of the file; after
// each one the header is read again and the list filled anew, the last draw chosen.
class FrmEditEntry : public FixedWindow {
    Q_OBJECT
public:
    FrmEditEntry(AppState& app, QWidget* parent = nullptr);

    // The groups of number boxes: 0 NReg1 (30), 1 NExtra1 (6), 2 NReg2 (9), 3 NExtra2 (6).
    enum Group { Reg1, Extra1, Reg2, Extra2 };
    QLineEdit* box(int group, int index) const { return boxes_[group].value(index - 1); }  // 1-based

    // Reads the list again from the file (the window does it by itself once it has opened).
    void FillEditList();
    // The buttons: 0 Print, 1 Delete, 2 Date, 3 Update.
    void Img_Click(int index);

    int SelectedDrawRecord() const { return selectedRecord_; }
    QString SelectedDateText() const { return selectedDateText_; }
    // A new date given to a draw asks for a resort at the next Update that writes.
    bool resortRequested() const { return resortRequested_; }
    bool filling() const { return filling_; }

    QTreeView* LstEdit = nullptr;
    // The list's lines: two columns (date, numbers), each line's record under Qt::UserRole.
    EditListModel* listModel() const { return listModel_; }
    InfoPaneView* Backgrnd = nullptr;
    QFrame* HideLst = nullptr;
    QLabel* LbStatus = nullptr;
    PictureButtonRow* commands() const { return commands_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateEditNumberBoxes();
    void ShowEditInfo();
    void ClearNumberBoxes();
    void listClick(int row);
    void boxTyped(int group, int index);
    void boxLeft(int group, int index);
    void moveFocusOn(int group, int index);
    bool keyOfABox(QLineEdit* box, QKeyEvent* event);
    QStringList openBoxTexts(int group) const;
    void writeBoxes(int group, const QList<int>& numbers);
    bool refuse(int group, const std::optional<BoxRefusal>& refusal);
    void print();
    void DeleteDraw();
    void ChangeDrawDate();
    void UpdateDraw();

    AppState& app_;
    PictureButtonRow* commands_ = nullptr;
    EditListModel* listModel_ = nullptr;
    QList<QLineEdit*> boxes_[4];
    QLabel* headings_[4] = {};
    DrawPartCounts counts_;
    int selectedRecord_ = 0;
    QString selectedDateText_;
    EventGuard events_;     // the handlers of the list and the boxes run while armed
    bool filling_ = false;  // the list is being read: input is blocked
    bool busy_ = false;     // a command is running
    bool filledOnce_ = false;
    bool resortRequested_ = false;
};
