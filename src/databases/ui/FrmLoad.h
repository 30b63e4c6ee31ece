#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "core/ui/info_pane.h"
#include "core/window_names.h"

#include <QList>
#include <QString>

class PictureButtonRow;
class QCheckBox;
class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The window in which the user chooses the lottery database to work with: the databases of one
// region at a time, the information of the file whose line is chosen (read into a preview the
// window keeps, never into the loaded lottery), and five commands. Only Load and Edit make a file
// the loaded lottery; closed any other way, the loaded lottery stays as it was.
class FrmLoad : public FixedWindow {
    Q_OBJECT
public:
    FrmLoad(AppState& app, QWidget* parent = nullptr);

    // How the window was left (Closed until Load or Edit).
    Windows::LoadOutcome windowResult() const { return outcome_; }
    // The header of the chosen line, as the pane shows it.
    const LotteryHeader& preview() const { return preview_; }

    // The regions: flag index 0 Australia, 1 Canada, 2 Europe, 3 U.S.A., 4 World.
    void ImgFlag_Click(int region);
    // The commands: 0 Website, 1 Edit, 2 Delete, 3 Print, 4 Load.
    void Img_Click(int command);

    QTreeWidget* LstData = nullptr;
    QCheckBox* ChkLoad = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    PictureButtonRow* flags() const { return flags_; }
    PictureButtonRow* commands() const { return commands_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void captionWindow();
    void openingChoice();
    void selectLoadedDatabase();
    void listDatabaseFiles(const QString& pattern);
    void listClick(QTreeWidgetItem* item);
    void showDatabaseInformation();
    void showNoDatabaseInformation();
    void markLoadedRegion();
    bool lineChosen();
    void removeChosenLine();
    void setAsideDamaged(const QString& path);
    void website();
    void edit();
    void remove();
    void print();
    void load(Windows::LoadOutcome outcome);

    AppState& app_;
    PictureButtonRow* flags_ = nullptr;
    PictureButtonRow* commands_ = nullptr;
    QFrame* HideLst = nullptr;
    QLabel* LbStby = nullptr;
    QLabel* Label1 = nullptr;
    LotteryHeader preview_;
    bool OpenedWithDatabase = false;
    bool opened_ = false;
    bool filling_ = false;  // the list is being filled: its selection changes are not clicks
    Windows::LoadOutcome outcome_ = Windows::LoadOutcome::Closed;
};
