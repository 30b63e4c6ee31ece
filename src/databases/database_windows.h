#pragma once

#include "core/database_file.h"
#include "core/window_names.h"
#include "databases/database_resort.h"
#include "databases/draw_range.h"
#include "databases/new_database.h"

// The draw-date picker works for the window that adds draws or for the one that edits them.
enum class PickerMode { Add, Edit };

// What the picker gives back when it closes: the draw's date (also in the loaded lottery) and
// whether the date it took asks for a resort of the database once the draw is written.
struct PickedDate {
    PackedText EntryDrawDate;
    bool ResortRequested = false;
};

// The draw the preview shows before it is written: its packed groups and its date code.
struct DrawPreview {
    DrawGroups draw;
    PackedText EntryDrawDate;
};

// The preview's answer: write the draw or not.
struct PreviewAnswer {
    bool PreviewConfirmed = false;
};

// The windows of the lottery databases. The selection window `FrmLoad` and the draw entry
// `FrmAddEntry` are keyed in core/window_names.h, since the shared guards open them too.
namespace Windows {
inline constexpr WindowKey<> FrmEditEntry{"FrmEditEntry"};
inline constexpr WindowKey<> FrmEditData1{"FrmEditData1"};
// The new-database wizard: the location, name and type; then the parameter window of the type
// (Keno, Lotto, Powerball); then the draw days, the summary and the Save. Each takes the answers
// so far and gives them back with its own, or DialogCancelled when the chain stops there.
inline constexpr WindowKey<NoArgument, WizardResult> FrmNewData1{"FrmNewData1"};
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmNewData2{"FrmNewData2"};
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmNewData3{"FrmNewData3"};
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmNewData4{"FrmNewData4"};
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmNewData5{"FrmNewData5"};
// The last window of the lottery-information editor: FrmNewData5's draw days and summary, whose
// Save rewrites the header of the loaded database (DatabasePath).
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmEditData3{"FrmEditData3"};
// The lottery-information editor's prize structure, between FrmEditData1 (which runs the editor's
// chain on a copy of the loaded header) and FrmEditData3.
inline constexpr WindowKey<LotteryDraft, WizardResult> FrmEditData2{"FrmEditData2"};
// The print dialog of a database's draws; it takes the database's path.
inline constexpr WindowKey<QString> FrmPrintData{"FrmPrintData"};
inline constexpr WindowKey<PickerMode, PickedDate> FrmDate{"FrmDate"};
inline constexpr WindowKey<DrawPreview, PreviewAnswer> FrmShowUpdate{"FrmShowUpdate"};
// The resort: handed the writer's standby copy, tells whether the database was resorted.
inline constexpr WindowKey<ResortArgument, ResortResult> FrmRebuild{"FrmRebuild"};
// The draw-range dialog of the checks ("No Stats") and the analyses ("Stats"): the range accepted
// (also in DrawRange), RangeFirstRecord 0 when the dialog was closed without one.
inline constexpr WindowKey<DateSetupMode, RecordRange> FrmDateSetup{"FrmDateSetup"};
}  // namespace Windows
