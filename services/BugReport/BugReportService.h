#pragma once
// Builds a report and posts it; the answer is the report's serial number. Every failure (no
// host, a transport error, an HTTP error, a reply that is not JSON or has no serial number) is
// logged and answers nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "services/BugReport/BugReportModel.h"
#include "services/BugReport/BugReportSettings.h"

namespace Tarn::BugReport::BugReportService {

// The settings the posts read (the pack's, or a test's).
void SetSettings(std::shared_ptr<BugReportSettings> settings);
std::shared_ptr<BugReportSettings> Settings();

// A reply's `member` as text (a number reads as its digits), or nothing when the reply is not a
// JSON object or lacks it (logged, naming `what`).
std::optional<std::string> ReadReplyMember(const std::string& body, const char* member, const char* what);

Engine::Task<std::optional<std::string>> SendBugReportAsync(std::string senderName, std::string description,
                                                            bool includeScreenshot);
Engine::Task<std::optional<std::string>> DoSend(BugReportModel model);

}  // namespace Tarn::BugReport::BugReportService
