#include "core/file_services.h"

#include "core/app_state.h"

bool CheckDiskSpace(AppState&, qint64, const QString&, int) { return true; }
bool CopyToStandby(AppState&, const QString&, qint64, const QString&, const QString&) { return true; }
void DeleteFileEntry(AppState&, int, int) {}
void RecycleFile(AppState&, const QString&) {}
void OpenDocument(AppState&, int, const QString&, const QString&, int, const QString&) {}
void Pause(AppState&, double) {}
QString CapitalizeFirst(const QString& text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }
QString FormatDecimal(const AppState&, double, const QString&) { return {}; }
double ParseDecimal(const AppState&, const QString&) { return 0; }
