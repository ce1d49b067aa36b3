/*
 * Implements the destinations of analytic actions and the number text they share. The log and SDK
 * collectors finish their work before returning an already completed task, while the spreadsheet
 * collector fills a form and passes it to a coroutine that logs how the request ended. A plain
 * number goes to the log and the sheet through FloatText; the SDK collector goes the other way and
 * parses the first text value with TryParseFloat.
 */
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/reflection/Registration.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "game/Analytics/DataCollecting/DummyCollector.h"
#include "game/Analytics/DataCollecting/GSheetDataCollector.h"
#include "game/Analytics/DataCollecting/GameAnalyticCollector.h"
#include "game/Utilities/LogReporter.h"

namespace Tarn::Analytics {

// Non-finite values are spelt out here because std::to_chars would write "inf" and "nan";
// std::from_chars ignores case and reads both spellings back. The shortest form of any float is
// well under 32 characters, so the conversion cannot run out of buffer and ec needs no check.
std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

bool TryParseFloat(const std::string& text, float& value) {
    // Leading and trailing blanks are allowed, as the usual number parsing does; nothing else.
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t last = text.find_last_not_of(" \t\r\n");
    // Empty or all-blank text makes both searches return npos, so this test must come before
    // either position is used.
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* end = text.data() + last + 1;
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over here: "
    // +3.5 " reads as 3.5.
    if (*first == '+') ++first;
    float parsed = 0;
    auto [stop, ec] = std::from_chars(first, end, parsed);
    // The parse has to reach the end of the trimmed text: "12.5kg" stops at the k and is refused.
    // A number too large for a float, such as "1e60", fails through ec. The caller's value is
    // untouched in both cases.
    if (ec != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

// ---- DummyCollector

namespace {
void Report(const std::string& line) {
    Engine::Debug::Log(line);
    ::LogReporter::Add(line);
}
}  // namespace

Engine::Task<void> DummyCollector::SendData(const std::string& actionName, const std::string& title,
                                            const std::vector<std::string>& val) {
    std::string values;
    // The comma goes before every value but the first, so "a" and "b" give "a,b" and an empty list
    // gives an empty text.
    for (std::size_t i = 0; i < val.size(); ++i) values += (i ? "," : "") + val[i];
    Report("[Analytics] actionName : " + actionName + " title : " + title + " values : " + values);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> DummyCollector::SendData(const std::string& actionName, float val) {
    Report("[Analytics] actionName : " + actionName + " values : " + FloatText(val));
    return Engine::Task<void>::CompletedTask();
}

// ---- GameAnalyticCollector

void GameAnalyticCollector::Init() {
    Engine::Sdk::GameAnalyticsSdk::Initialize();
}

Engine::Task<void> GameAnalyticCollector::SendData(const std::string& actionName, const std::string& title,
                                                   const std::vector<std::string>& val) {
    // Only a warning: the first value is still handled below.
    if (val.size() > 1) Engine::Debug::LogWarning("more than 1 param is not support in GA");
    float value = 0;
    // The emptiness test has to stay first, since it keeps val[0] from being read on an empty
    // list.
    if (!val.empty() && TryParseFloat(val[0], value))
        Engine::Sdk::GameAnalyticsSdk::NewDesignEvent(actionName + ":" + title, value);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> GameAnalyticCollector::SendData(const std::string& actionName, float val) {
    Engine::Sdk::GameAnalyticsSdk::NewDesignEvent(actionName, val);
    return Engine::Task<void>::CompletedTask();
}

// ---- GSheetDataCollector

namespace {
const Engine::AutoRegister<GSheetCollectorSetting> kGSheetCollectorSettingType;
}

void GSheetCollectorSetting::Reflect(Engine::TypeBuilder<GSheetCollectorSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Host", &GSheetCollectorSetting::Host);
    t.Field("SpreadsheetId", &GSheetCollectorSetting::SpreadsheetId);
    t.Field("DeploymentId", &GSheetCollectorSetting::DeploymentId);
}

GSheetDataCollector::GSheetDataCollector(std::shared_ptr<const GSheetCollectorSetting> setting,
                                         Engine::WebOptions options)
    : m_setting(std::move(setting)), m_options(std::move(options)) {}

std::string GSheetDataCollector::Endpoint() const {
    // Trailing slashes are stripped from this copy, so a host written with or without them gives
    // the same address with a single slash at the join. A null setting counts as an empty host and
    // deployment id.
    std::string host = m_setting ? m_setting->Host : std::string();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/macros/s/" + (m_setting ? m_setting->DeploymentId : std::string()) + "/exec";
}

namespace {
// Owns everything it needs: the collector may be gone before the answer comes.
Engine::Task<void> PostForm(std::string url, Engine::WebRequest::Form form, Engine::WebOptions options) {
    // The pointer lives in the coroutine's frame, which keeps this reference to the request across
    // the wait below.
    std::shared_ptr<Engine::WebRequest> request =
        Engine::WebRequest::PostForm(std::move(url), std::move(form), std::move(options));
    // The error text is looked at first and the status only when there is none. Anything outside
    // 200 to 299 is logged as a failure, so 302 and 404 both are.
    Engine::WebResult result = co_await request->Completion();
    // The texts name neither the address nor the form: the ids stay out of the log.
    if (!result.error.empty())
        Engine::Debug::LogError("[GSheet] post failed: " + result.error);
    else if (result.status < 200 || result.status >= 300)
        Engine::Debug::LogError("[GSheet] post failed: HTTP " + std::to_string(result.status));
    else
        Engine::Debug::Log("[GSheet] posted: " + std::to_string(result.status));
}
}  // namespace

// Not a coroutine itself: it fills the whole form, copies the options and only then starts
// PostForm, so the request does not depend on this object or on the sender's arguments.
Engine::Task<void> GSheetDataCollector::Post(std::string sheetName, std::string message,
                                             std::vector<std::string> values) {
    Engine::WebRequest::Form form = {{"id", m_setting ? m_setting->SpreadsheetId : std::string()},
                                     {"name", std::move(sheetName)},
                                     {"p1", Engine::DeviceInfo::deviceName()},
                                     {"p2", std::move(message)}};
    static const char* const kValueFields[] = {"p3", "p4", "p5"};
    // Values fill p3, p4 and p5 in order. With five values the last two are dropped; with one, p4
    // and p5 are left out of the form.
    for (std::size_t i = 0; i < values.size() && i < 3; ++i) form.emplace_back(kValueFields[i], values[i]);
    return PostForm(Endpoint(), std::move(form), m_options);
}

Engine::Task<void> GSheetDataCollector::SendData(const std::string& actionName, const std::string& title,
                                                 const std::vector<std::string>& val) {
    return Post(actionName, title, val);
}

// The sheet name is fixed here, so the action name moves to the message field p2 and the number
// becomes p3.
Engine::Task<void> GSheetDataCollector::SendData(const std::string& actionName, float val) {
    return Post("CustomEvents", actionName, {FloatText(val)});
}

}  // namespace Tarn::Analytics
