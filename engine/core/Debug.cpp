/*
 * Writes log lines to standard error and passes them on to listeners, all through one process-wide
 * LogState. The log functions end in Write, which echoes first and then invokes the listeners.
 * LogCapture is itself such a listener: it joins on construction and leaves on destruction.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/events/ListenerList.h"
#include "engine/loop/WorldReset.h"

namespace Engine {
namespace {
struct LogState {
    bool echo = true;
    // A listener removed while lines are being written is not called again, and a listener
    // that removes itself keeps running.
    ListenerList<const LogEntry&> listeners;
};
// Both statics are set up on the first call, the state before the hook that resets it. The lambda
// needs no capture because `state` is static.
LogState& State() {
    static LogState* state = new LogState();  // never destroyed: objects may log during exit
    // A fresh world logs to the console again and to no listener of the last one.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        state->echo = true;
        state->listeners.Clear();
    });
    return *state;
}
const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log:
            return "";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Exception:
            return "[exception] ";
    }
    return "";
}
}  // namespace

namespace Debug {
void Write(LogType type, std::string_view message, const Object* context) {
    LogState& s = State();
    if (s.echo) {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    // Leaving early saves copying the message when nobody listens.
    if (s.listeners.Empty()) return;
    LogEntry entry{type, std::string(message), context};
    s.listeners.Invoke(entry);
}
void Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}
void LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void LogException(const std::exception& e, const Object* context) {
    Write(LogType::Exception, e.what(), context);
}
void LogException(std::exception_ptr e, const Object* context) {
    if (!e) return;
    // Rethrowing is the way to look inside an exception_ptr; anything not derived from
    // std::exception has no message to read and gets a fixed text.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}
void SetEcho(bool echo) {
    State().echo = echo;
}
bool Echo() {
    return State().echo;
}
int AddListener(Listener listener) {
    static const char kListenerKey = 0;
    // Removed by id: every listener shares one identity.
    return static_cast<int>(
        State().listeners.Add(Callback<const LogEntry&>::Make(&kListenerKey, std::move(listener))).value);
}
void RemoveListener(int id) {
    // Tested before the cast, as a negative id would wrap to a huge unsigned one.
    if (id > 0) State().listeners.Remove(ListenerId{static_cast<uint64_t>(id)});
}
}  // namespace Debug

// The old echo setting is saved before muting. The listener holds `this`, which is why a capture
// cannot be copied.
LogCapture::LogCapture(bool muteEcho) : m_oldEcho(Debug::Echo()) {
    if (muteEcho) Debug::SetEcho(false);
    m_id = Debug::AddListener([this](const LogEntry& e) { m_entries.push_back(e); });
}
// Nested captures unwind in reverse order, each putting back the echo setting it found.
LogCapture::~LogCapture() {
    Debug::RemoveListener(m_id);
    Debug::SetEcho(m_oldEcho);
}
std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (auto& e : m_entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}
std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& e : m_entries) out.push_back(e.message);
    return out;
}
// The match is case-sensitive. An empty text matches any line, so it is false only when nothing
// was captured.
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}
bool LogCapture::Contains(LogType type, std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}
size_t LogCapture::Count(LogType type) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const LogEntry& e) { return e.type == type; });
}

}  // namespace Engine
