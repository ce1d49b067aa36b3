#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/loop/WorldReset.h"

namespace Engine {
namespace {
struct LogState {
    bool echo = true;
    int nextId = 1;
    std::map<int, Debug::Listener> listeners;
};
LogState& State() {
    static LogState* state = new LogState();  // never destroyed: objects may log during exit
    // A fresh world logs to the console again and to no listener of the last one.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        state->echo = true;
        state->listeners.clear();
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
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    if (s.listeners.empty()) return;
    LogEntry entry{type, std::string(message), context};
    // Listeners may add or remove listeners while they run; walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(s.listeners.size());
    for (auto& [id, fn] : s.listeners) ids.push_back(id);
    for (int id : ids) {
        auto it = s.listeners.find(id);
        if (it != s.listeners.end()) it->second(entry);
    }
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
    LogState& s = State();
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}
void RemoveListener(int id) {
    State().listeners.erase(id);
}
}  // namespace Debug

LogCapture::LogCapture(bool muteEcho) : m_oldEcho(Debug::Echo()) {
    if (muteEcho) Debug::SetEcho(false);
    m_id = Debug::AddListener([this](const LogEntry& e) { m_entries.push_back(e); });
}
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
