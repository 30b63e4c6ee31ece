#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class GameEntry;
class InfoPaneView;
class QCheckBox;
class QFrame;
class QLabel;
class QListView;
struct RuntimeError;

// The games of a wheel file as its list shows them: one line per line of the file after its eight
// header lines, "00001", five blanks, then the line as in the file. The model keeps the file's
// bytes and where each game line starts; a line's text is made only when the view asks for it.
class WheelGamesModel : public QAbstractListModel {
public:
    explicit WheelGamesModel(QObject* parent) : QAbstractListModel(parent) {}

    // The file's bytes; throws RuntimeError 62 when they hold fewer than the header's lines.
    void setContent(const QByteArray& content);
    void clear();
    // The game line of row (from 0), as in the file.
    QByteArray gameLine(int row) const;
    // The list's text of row: its game number ("00000"), five blanks and the game line.
    QString itemText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QByteArray content_;
    QList<int> starts_;  // where each game line starts in content_
    QList<int> ends_;    // and where it ends, before its line end
};

// What the wheel game adder (FrmWAdd) and the wheel game editor (FrmWEdit) share over the current
// wheel (WheelFilePath with the values ReadWheelHeader read): the game entry N(1)..N(k) on the
// number-box rule of the wheel (1 to NumbersWheeled), ChkExist and the repeat test (10120), the
// information pane, and LstContent through WheelGamesModel, filled behind HideLst by the clock's
// one-shot delay of 750 ms once the window shows and again after each change. Every change runs
// inside RewriteWithStandby (10049 with the copy put back, else 10025); the header and the list
// are read again after it, written or not. A wheel that can no longer be read when the window
// resets or fills its list is reported (10025) and the window closes.
class WheelGameWindow : public FixedWindow {
    Q_OBJECT
public:
    GameEntry* entry() const { return entry_; }
    QCheckBox* ChkExist = nullptr;
    QListView* LstContent = nullptr;
    QFrame* HideLst = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    WheelGamesModel* listModel() const { return model_; }

    // The list read again from the file (the window does it by itself once it shows).
    void fillList();
    // Whether the wheel could not be read and the window is closing.
    bool unreadable() const { return unreadable_; }

protected:
    struct Captions {
        int title;        // followed by the wheel's file name
        int boxesHeading;
        int note;
        int listHeading;
    };
    WheelGameWindow(AppState& app, const QString& name, const Captions& captions, QWidget* parent);

    // Reads the header again and shows it; false (after 10025, the window closing) when the wheel
    // cannot be read.
    bool readWheel();
    // The window's own reset (FrmWAdd's reset, FrmWEdit's ClearScreen).
    virtual void reset() = 0;
    // What the window does once its list is filled.
    virtual void listFilled() = 0;

    // The typed game, checked; its positions, or none once the entry has said why.
    std::optional<QList<int>> typedGame();
    // With ChkExist ticked, whether the game goes on: it is in no line of the wheel, or the user
    // accepts the repeat (10120).
    bool repeatAccepted(const QList<int>& positions);
    // Runs a change of the wheel inside the standby copy, then reads the header and the list again.
    void change(const std::function<void()>& write);
    // Reports an unreadable wheel and closes the window.
    void closeUnreadable(const RuntimeError& error);

    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    AppState& app_;
    EventGuard events_;
    bool busy_ = false;
    QLabel* noteLabel_ = nullptr;

private:
    void showInformation();

    GameEntry* entry_ = nullptr;
    WheelGamesModel* model_ = nullptr;
    bool unreadable_ = false;
    bool shownOnce_ = false;
};
