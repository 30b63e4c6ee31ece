#include "core/formats/scenario_format.h"

#include "core/formats/line_file.h"

namespace ScenarioFormat {

QByteArray WithoutEntry(const QByteArray& content, int n) { return WithoutLine(content, n); }

}  // namespace ScenarioFormat
