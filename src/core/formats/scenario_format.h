#pragma once

#include <QByteArray>

// The two scenario files of the program folder, "Scenario.cd" (checks) and "Scenario.cs"
// (statistics): text lines, one scenario each.
namespace ScenarioFormat {

// The content without line n; every line then ended by CR LF.
QByteArray WithoutEntry(const QByteArray& content, int n);

}  // namespace ScenarioFormat
