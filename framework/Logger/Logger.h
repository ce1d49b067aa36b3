#pragma once
// The framework's filtered logger: a message is written to the engine log only when the
// installed settings enable its filter number, wrapped in rich-text colour, size, bold or
// italic tags. The installed settings object is not owned; it must outlive its installation.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Logger/ILoggerSettings.h"

namespace Basalt {

class Logger {
public:
    static inline int DefaultFilter = 90000;
    static inline int ExceptionFilter = 90001;
    static inline int DEFAULT_SIZE = 12;

    static ILoggerSettings* Setting();
    // Installs `debugSetting`; nothing changes when it is null.
    static void Init(ILoggerSettings* debugSetting);
    // True while the start-up EmptyLoggerSettings (exactly that class) is installed.
    static bool HasSetting();

    // With a filter: checked against it and coloured with its colour.
    static void Log(int filter, std::string_view message) { Log(filter, nullptr, message); }
    static void Log(int filter, const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogFormat(int filter, std::string_view format, const A&... args) {
        LogFormat(filter, static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogFormat(int filter, const Engine::Object* context, std::string_view format,
                          const A&... args) {
        if (!Setting()->IsEnabled(filter)) return;
        std::string color = Setting()->GetColorHex(filter);
        DoLog(ApplyColor(Engine::Format(format, args...), color), context);
    }
    static void LogWarning(int filter, std::string_view message) { LogWarning(filter, nullptr, message); }
    static void LogWarning(int filter, const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogWarningFormat(int filter, std::string_view format, const A&... args) {
        LogWarningFormat(filter, static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogWarningFormat(int filter, const Engine::Object* context, std::string_view format,
                                 const A&... args) {
        if (!Setting()->IsEnabled(filter)) return;
        std::string color = Setting()->GetColorHex(filter);
        DoLogWarning(ApplyColor(Engine::Format(format, args...), color), context);
    }
    static void LogError(int filter, std::string_view message) { LogError(filter, nullptr, message); }
    static void LogError(int filter, const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogErrorFormat(int filter, std::string_view format, const A&... args) {
        LogErrorFormat(filter, static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogErrorFormat(int filter, const Engine::Object* context, std::string_view format,
                               const A&... args) {
        if (!Setting()->IsEnabled(filter)) return;
        std::string color = Setting()->GetColorHex(filter);
        DoLogError(ApplyColor(Engine::Format(format, args...), color), context);
    }
    static void LogBold(int filter, std::string_view message);
    static void LogItalic(int filter, std::string_view message);
    static void LogColor(int filter, std::string_view message, std::string_view color);

    // Without a filter: checked against DefaultFilter, no colour tag.
    static void Log(std::string_view message) { Log(static_cast<const Engine::Object*>(nullptr), message); }
    static void Log(const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        LogFormat(static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        if (!Setting()->IsEnabled(DefaultFilter)) return;
        DoLog(ApplyStyle(Engine::Format(format, args...)), context);
    }
    static void LogWarning(std::string_view message) {
        LogWarning(static_cast<const Engine::Object*>(nullptr), message);
    }
    static void LogWarning(const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        LogWarningFormat(static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogWarningFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        if (!Setting()->IsEnabled(DefaultFilter)) return;
        DoLogWarning(ApplyStyle(Engine::Format(format, args...)), context);
    }
    static void LogError(std::string_view message) {
        LogError(static_cast<const Engine::Object*>(nullptr), message);
    }
    static void LogError(const Engine::Object* context, std::string_view message);
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogErrorFormat(static_cast<const Engine::Object*>(nullptr), format, args...);
    }
    template <class... A>
    static void LogErrorFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        if (!Setting()->IsEnabled(DefaultFilter)) return;
        DoLogError(ApplyStyle(Engine::Format(format, args...)), context);
    }
    static void LogBold(std::string_view message);
    static void LogItalic(std::string_view message);
    static void LogColor(std::string_view message, std::string_view color) {
        LogColor(DefaultFilter, message, color);
    }

    // Checks ExceptionFilter only and hands the exception on unwrapped, without context.
    static void LogException(const std::exception& exception);

private:
    static std::string ApplyColor(std::string_view message, std::string_view color);
    static std::string ApplyBold(std::string_view message, std::string_view color);
    static std::string ApplyItalic(std::string_view message, std::string_view color);
    static std::string ApplyStyle(std::string_view message);
    static std::string ApplyBold(std::string_view message);
    static std::string ApplyItalic(std::string_view message);
    static void DoLog(std::string_view text, const Engine::Object* context);
    static void DoLogWarning(std::string_view text, const Engine::Object* context);
    static void DoLogError(std::string_view text, const Engine::Object* context);
    static void DoLogException(const std::exception& exception);
};

}  // namespace Basalt
