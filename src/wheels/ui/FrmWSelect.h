#pragma once

#include "core/ui/file_chooser.h"
#include "platform/runtime_error.h"

#include <optional>

class PickSizeOptions;

// The wheel chooser, first window of every chain on a wheel file: the file chooser
// (core/ui/file_chooser) over the Wheel folder, listing the wheels of the pick size chosen in
// OpPick_3..OpPick_9 (PickSizeOptions, each with its count of wheels), none until one is chosen.
// Opening it and choosing a pick size forget the current wheel and wheel pool (ForgetWheelOrPool).
// A click on a wheel, or an arrow key onto it, makes it current (WheelFilePath, ReadWheelHeader)
// and paints its header; a wheel of the wrong length is only warned about (CheckWheelSize, 10112)
// and stays current; one whose header cannot be read gets 10025 and is forgotten, and stays where
// it is. Help, Delete (to the Recycle Bin; the counts are made again and no pick size is chosen),
// Print (Windows::FrmWGPrint with the wheel's WheelPrintRequest) and Load; every command but Help
// needs a wheel (10111). Load refuses a wheel of more than 10,000 games (10130); otherwise it
// forgets the current bet pool and closes with the choice (windowResult: DialogCancelled clear).
class FrmWSelect : public FileChooser {
    Q_OBJECT
public:
    // The buttons, by index.
    enum Button { ImgHelp = 0, ImgDelete = 1, ImgPrint = 2, ImgLoad = 3 };

    FrmWSelect(AppState& app, QWidget* parent = nullptr);

    QListWidget* LstFiles = nullptr;  // the list of wheels (the base's LstPool)
    PickSizeOptions* OpPick = nullptr;

    // A click on the option of pick size k (3 to 9).
    void OpPick_Click(int perGame);

public slots:
    void accept() override;

protected:
    QString folder() const override;
    QString extension() const override;
    FileSizeRule sizeRule() const override;
    QString& chosenPath() override;
    void readChosen() override;
    void showSummary() override;
    void clearSummary() override;
    void printChosen() override;
    void handBack() override;
    int hintOf(int index) const override { return 22801 + index; }
    int listHint() const override { return 22805; }
    int noChoiceMessage() const override { return 10111; }
    void beforeChoice() override;

private:
    void countWheels();

    int perGame_ = 0;                       // the pick size listed; 0 before one is chosen
    std::optional<RuntimeError> readError_;  // why the wheel clicked could not be read
    bool loadRefused_ = false;
};
