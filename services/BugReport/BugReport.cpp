// The report record and its debug section, the log collector, the screenshot upload and the
// report post.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/gui/DebugConsole.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/net/WebRequest.h"
#include "engine/reflection/Registration.h"
#include "engine/render/ScreenCapture.h"
#include "engine/text/Base64.h"
#include "engine/time/DateTime.h"
#include "game/GameFlow/Main.h"
#include "game/Items/ItemStorageController.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "services/BugReport/BugReportEvent.h"
#include "services/BugReport/BugReportService.h"
#include "services/BugReport/LogCollector.h"
#include "services/BugReport/ScreenshotService.h"

namespace Tarn::BugReport {

void BugReportSettings::Reflect(Engine::TypeBuilder<BugReportSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("host", &BugReportSettings::host);
    t.Field("imageUploadDeploymentId", &BugReportSettings::imageUploadDeploymentId);
    t.Field("reportDeploymentId", &BugReportSettings::reportDeploymentId);
    t.Field("sheetId", &BugReportSettings::sheetId);
    t.Field("sheetName", &BugReportSettings::sheetName);
}

// A kept entry becomes "Error > message stacktrace: trace" and a line break.
std::string LogCollector::CollectLogs() {
    std::string out;
    for (const auto& line : Engine::DebugConsole::Logs()) {
        const char* type = nullptr;
        switch (line.type) {
            case Engine::LogType::Warning:
                // Continues the for loop, not just the switch, so a warning adds no line.
                continue;
            case Engine::LogType::Log:
                type = "Log";
                break;
            case Engine::LogType::Error:
                type = "Error";
                break;
            case Engine::LogType::Exception:
                type = "Exception";
                break;
        }
        out += std::string(type) + " > " + line.message + " stacktrace: " + line.stackTrace + "\n";
    }
    return out;
}

// Takes a snapshot of the running game as text. Without a Main object FlowInfo keeps its initial
// value, while the back stack and gamepad text come from static calls that need no instance.
DebugInfo DebugInfo::CollectDebugInfo() {
    DebugInfo info;
    info.LogStackTrace = LogCollector::CollectLogs();
    auto& world = Engine::World::Get();
    if (auto* main = world.FindObjectOfType<Tarn::Main>()) info.FlowInfo = main->GetFlowMsgString();
    std::string back;
    // The separator goes in front of a line once there is text, so "A" and "B" give "A", a line
    // break and "B" with none at the end.
    for (const auto& line : Tarn::Main::GetBackStacks()) back += (back.empty() ? "" : "\n") + line;
    info.BackStack = back;
    info.GamepadDebugStuff = Tarn::Main::GetGamepadDebugStr();
    // Off the in-game HUD (at home) there is no item storage: its text stays empty.
    if (auto* ui = world.FindObjectOfType<Tarn::UI::UIManager>())
        if (auto* storage = ui->ItemStorage()) info.ItemStorage = storage->GetDebugStr();
    return info;
}

// The ordered type writes members in the order they are set here.
std::string BugReportModel::ToJson() const {
    nlohmann::ordered_json j;
    j["SenderName"] = SenderName;
    j["Description"] = Description;
    j["TimeStamp"] = TimeStamp;
    j["ScreenShotUrl"] = ScreenShotUrl;
    j["DebugInfos"] = {{"LogStackTrace", DebugInfos.LogStackTrace},
                       {"FlowInfo", DebugInfos.FlowInfo},
                       {"BackStack", DebugInfos.BackStack},
                       {"GamepadDebugStuff", DebugInfos.GamepadDebugStuff},
                       {"ItemStorage", DebugInfos.ItemStorage}};
    // Sender text and logs may hold invalid UTF-8; it is replaced, so a bad byte does not stop the
    // report with an exception.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The texts are taken by value because the coroutine may suspend for the upload, and references
// could dangle by the time it resumes.
Engine::Task<BugReportModel> BugReportModel::CreateAsync(std::string senderName, std::string description,
                                                         bool includeScreenshot) {
    std::string url;
    // A failed capture or upload gives an empty address and the report is still made.
    if (includeScreenshot) url = (co_await ScreenshotService::UploadScreenshotAsync()).value_or("");
    BugReportModel model;
    model.SenderName = std::move(senderName);
    model.Description = std::move(description);
    // The tick difference since the Unix epoch, divided down to seconds, in UTC.
    model.TimeStamp = (Engine::DateTime::UtcNow().Ticks() - Engine::DateTime::UnixEpoch().Ticks()) /
                      Engine::TimeSpan::TicksPerSecond;
    model.ScreenShotUrl = std::move(url);
    // Collected after the upload has ended, so it shows the state at that point and not when the
    // report was asked for.
    model.DebugInfos = DebugInfo::CollectDebugInfo();
    co_return model;
}

namespace {

// The one place the settings are held, shared by SetSettings and Settings. A world reset empties
// it, after which uploads and reports log an error and end until settings are set again.
std::shared_ptr<BugReportSettings>& SettingsSlot() {
    static std::shared_ptr<BugReportSettings> settings;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { settings.reset(); });
    return settings;
}

}  // namespace

// Accepts a string or a number and returns text: "A7" comes back without its quotes, 42 as "42".
// Null, a boolean, an array or an object is treated like a missing member. The last argument just
// names the request in the error line.
std::optional<std::string> BugReportService::ReadReplyMember(const std::string& body, const char* member,
                                                             const char* what) {
    // With exceptions turned off, bad input gives a discarded value, tested next.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Engine::Debug::LogError(std::string("[BugReport] the ") + what + " reply is not a JSON object");
        return std::nullopt;
    }
    auto it = j.find(member);
    if (it == j.end() || !(it->is_string() || it->is_number())) {
        Engine::Debug::LogError(std::string("[BugReport] the ") + what + " reply has no \"" + member + "\"");
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

namespace {

// Prefers the request's own error text; if that is empty, a 404 reads "HTTP status 404".
std::string HttpError(const Engine::WebResult& r) {
    return r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
}

void DeleteFile(const std::filesystem::path& p) {
    // The overload with an error code does not throw, and its result is ignored: a leftover
    // temporary file does not fail the upload.
    std::error_code ec;
    std::filesystem::remove(p, ec);
}

}  // namespace

void BugReportService::SetSettings(std::shared_ptr<BugReportSettings> settings) {
    SettingsSlot() = std::move(settings);
}
// Returns a shared pointer by value, so a coroutine keeps its settings alive across a wait even if
// they are replaced or reset meanwhile.
std::shared_ptr<BugReportSettings> BugReportService::Settings() {
    return SettingsSlot();
}

Engine::Task<std::optional<std::string>> ScreenshotService::UploadFileAsync(std::string fileName,
                                                                            std::string bytes) {
    auto settings = BugReportService::Settings();
    if (!settings || settings->host.empty()) {
        Engine::Debug::LogError("[BugReport] no bug-report host set: the picture is not uploaded");
        co_return std::nullopt;
    }
    // The picture travels as Base64 text in a form field, as the form carries strings.
    auto request = Engine::WebRequest::PostForm(
        settings->ImageUploadApi(),
        {{"filename", fileName}, {"filetype", "image/png"}, {"fileData", Engine::Base64::Encode(bytes)}},
        settings->webOptions);
    Engine::WebResult result = co_await request->Completion();
    if (!result.Succeeded()) {
        Engine::Debug::LogError("[BugReport] picture upload failed: " + HttpError(result));
        co_return std::nullopt;
    }
    // A reply that is not JSON reads as a missing address, as one without "FileURL" does.
    co_return BugReportService::ReadReplyMember(result.body, "FileURL", "picture upload");
}

// Raises the start event, captures, waits for the file, raises the end event and then uploads.
// Once the start event is raised, each way out must raise the end event, or listeners stay in
// their capture state.
Engine::Task<std::optional<std::string>> ScreenshotService::UploadScreenshotAsync() {
    std::ostringstream name;
    // At 12.5 seconds after startup the file is "test12.5.png".
    name << "test" << Engine::Time::realtimeSinceStartup() << ".png";
    std::string fileName = name.str();
    auto folder = Engine::DeviceInfo::temporaryCachePath();
    std::error_code ec;
    // An error here is not reported by itself; a folder that could not be made shows up below as a
    // file that does not appear.
    std::filesystem::create_directories(folder, ec);
    auto path = folder / fileName;
    Utilities::DomainEvents::Raise(ScreenShotStartEvent{});
    // Gives listeners the rest of this frame to react before the picture is taken.
    co_await Engine::WaitForEndOfFrame();
    Engine::ScreenCapture::CaptureScreenshot(path.string());
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForEndOfFrame();
    double since = Engine::Time::unscaledTimeAsDouble();
    // True when the file exists or more than five seconds have passed. The path is captured by
    // value, so the condition holds its own copy while it is polled.
    auto appeared = [path, since] {
        return std::filesystem::exists(path) || Engine::Time::unscaledTimeAsDouble() - since > 5.0;
    };
    co_await Engine::WaitUntilTask(appeared);
    // The wait ends for either reason, so the file is looked for again to tell success from
    // timeout.
    if (!std::filesystem::exists(path)) {
        Engine::Debug::LogError("Screenshot file was not created within 5 seconds.");
        // The panel hid for the capture: it shows again.
        Utilities::DomainEvents::Raise(ScreenShotEndEvent{});
        co_return std::nullopt;
    }
    // Raised before the upload, so the screen does not stay in its capture state while the network
    // is slow.
    Utilities::DomainEvents::Raise(ScreenShotEndEvent{});
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Closed before the delete below, since Windows refuses to remove a file that is open.
    in.close();
    auto url = co_await UploadFileAsync(fileName, bytes.str());
    // The bytes are already in memory, and the file goes whether or not the upload succeeded.
    DeleteFile(path);
    co_return url;
}

// Posts the report as form fields and returns the serial number from the reply. A missing host, a
// failed request or an unusable reply gives nullopt with an error in the log.
Engine::Task<std::optional<std::string>> BugReportService::DoSend(BugReportModel model) {
    auto settings = Settings();
    if (!settings || settings->host.empty()) {
        Engine::Debug::LogError("[BugReport] no bug-report host set: the report is not sent");
        co_return std::nullopt;
    }
    auto request = Engine::WebRequest::PostForm(
        settings->ReportApi(),
        {{"id", settings->sheetId}, {"name", settings->sheetName}, {"data", model.ToJson()}},
        settings->webOptions);
    Engine::WebResult result = co_await request->Completion();
    if (!result.Succeeded()) {
        Engine::Debug::LogError("[BugReport] report failed: " + HttpError(result));
        co_return std::nullopt;
    }
    auto serial = ReadReplyMember(result.body, "serialNumber", "report");
    if (serial) Engine::Debug::Log("Received serial number: " + *serial);
    co_return serial;
}

// Builds the whole report, picture included, before anything is posted, because the report text
// contains the picture's address.
Engine::Task<std::optional<std::string>> BugReportService::SendBugReportAsync(std::string senderName,
                                                                              std::string description,
                                                                              bool includeScreenshot) {
    BugReportModel model = co_await BugReportModel::CreateAsync(std::move(senderName), std::move(description),
                                                                includeScreenshot);
    co_return co_await DoSend(std::move(model));
}

}  // namespace Tarn::BugReport

// An explicit instantiation: the template's static members are emitted here even though no other
// code in this file names this type.
template struct Engine::AutoRegister<Tarn::BugReport::BugReportSettings>;
