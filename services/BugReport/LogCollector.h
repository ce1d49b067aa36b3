#pragma once
// The debug console's log lines as report text: one "{type} > {message} stacktrace: {trace}"
// line each, warnings left out.
#include <string>

namespace Tarn::BugReport::LogCollector {

std::string CollectLogs();

}  // namespace Tarn::BugReport::LogCollector
