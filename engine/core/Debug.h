#pragma once
// The engine log: levelled lines with an optional context object. Everything the game reports
// goes through here; tests capture the lines with LogCapture.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    const Object* context = nullptr;
};

namespace Debug {
void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(const std::exception& e, const Object* context = nullptr);
void LogException(std::exception_ptr e, const Object* context = nullptr);
void Write(LogType type, std::string_view message, const Object* context = nullptr);

// Lines also go to standard error unless muted (the front end and the tests mute it).
void SetEcho(bool echo);
bool Echo();

// A listener sees every line after the built-in sinks; returns an id for RemoveListener.
using Listener = std::function<void(const LogEntry&)>;
int AddListener(Listener listener);
void RemoveListener(int id);
}  // namespace Debug

// Collects every log line written while it lives (nested captures each see every line).
class LogCapture {
public:
    explicit LogCapture(bool muteEcho = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    std::vector<std::string> Messages(LogType type) const;
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    size_t Count(LogType type) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    int m_id;
    bool m_oldEcho;
};

}  // namespace Engine
