/*
 * Checks a file the user picked, runs the caller's read on it and moves a file that fails out of
 * its folder. FileSizeRule::fits is asked before the read under WrongSizeFate::SetAside, but after
 * it under Warning. A RuntimeError from the read ends here as a message and a SetAside result.
 */
#include "core/chosen_file.h"

#include "core/file_moves.h"
#include "core/file_services.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

bool FileSizeRule::fits(qint64 size) const {
    if (sizeFits)
        return sizeFits(size);
    // A record length of 0 or less accepts every size and keeps the remainder from dividing by
    // zero.
    return recordLength <= 0 || size % recordLength == 0;
}

ChosenFileRead ReadChosenFile(AppState& app, const QString& path, const FileSizeRule& rule,
                              const std::function<void()>& read) {
    const QFileInfo info(path);
    try {
        if (!info.exists())
            throw RuntimeError(RuntimeError::FileNotFound);
        if (rule.wrongSize == WrongSizeFate::SetAside && !rule.fits(info.size())) {
            ShowMessage(app, 10008, {.inBar = CapitalizeFirst(info.fileName())});
            SetAsideDamagedFile(app, path);
            return ChosenFileRead::SetAside;
        }
        read();
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10173, error);
        SetAsideDamagedFile(app, path);
        return ChosenFileRead::SetAside;
    }
    // The size is taken anew, since info may still hold the one cached before read() ran.
    if (rule.wrongSize == WrongSizeFate::Warning && !rule.fits(QFileInfo(path).size()))
        ShowMessage(app, rule.warning);
    return ChosenFileRead::Read;
}

void SetAsideDamagedFile(AppState& app, const QString& path) {
    const QFileInfo file(path);
    if (IsPlainFile(file))
        SetAsideInTemp(app, file, file.fileName(), CapitalizeFirst(file.fileName()));
}
