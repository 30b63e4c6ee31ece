#include "core/safe_rewrite.h"

#include "core/app_state.h"
#include "core/runtime_error.h"

#include <QFileDevice>

RuntimeError FileError(const QFileDevice&, const QString&) { return RuntimeError(75); }
void WriteAll(QIODevice&, const QByteArray&, const QString&) {}
void WriteFileSafely(const QString&, const QByteArray&) {}
void ReplaceFile(const QString&, const QString&) {}
StandbyCopy::StandbyCopy(const AppState&, const QString& filePath) : filePath_(filePath) {}
StandbyCopy::~StandbyCopy() = default;
void StandbyCopy::make() {}
bool StandbyCopy::restore() { return false; }
void StandbyCopy::discard() {}
bool RewriteWithStandby(AppState&, const QString&, const std::function<void()>&, int) { return true; }
void SetWriteFaultForTests(qint64) {}
