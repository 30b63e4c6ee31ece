#pragma once

#include "core/ui/file_chooser.h"

// What the pool choosers share: the file chooser (core/ui/file_chooser) over the pool files of the
// Pool folder, titled 1551, whose sound files are a whole multiple of their record length (else
// 10008 and the Temp folder), and message 10093 for a command without a chosen pool unless the
// chooser says otherwise. Each chooser names its files, reads and paints its pool and prints it.
class PoolChooser : public FileChooser {
    Q_OBJECT
public:
    // withCreate: the row starts with a Create button (Img_0), the four others follow it.
    PoolChooser(AppState& app, const QString& name, QWidget* parent = nullptr, bool withCreate = false);

protected:
    virtual int recordLength() const = 0;  // a sound file is a multiple of it

    QString folder() const override;
    FileSizeRule sizeRule() const override { return {.recordLength = recordLength()}; }
    int noChoiceMessage() const override { return 10093; }
};
