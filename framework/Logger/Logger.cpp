#include "framework/Logger/Logger.h"

#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/loop/WorldReset.h"
#include "framework/Logger/EmptyLoggerSettings.h"

namespace Basalt {
namespace {
ILoggerSettings*& Installed() {
    static EmptyLoggerSettings empty;
    static ILoggerSettings* setting = &empty;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { setting = &empty; });
    return setting;
}

// The size tag encloses everything unless the font size is the default one; the size is asked
// once to compare and once more to write it.
std::string Sized(std::string_view inner) {
    if (Logger::Setting()->GetFontSize() == Logger::DEFAULT_SIZE) return std::string(inner) + "\n";
    return Engine::Format("<size={0}>{1}</size>\n", Logger::Setting()->GetFontSize(), inner);
}
// A context that has been destroyed is shown as none.
const Engine::Object* Live(const Engine::Object* context) {
    return context && context->IsAlive() ? context : nullptr;
}
}  // namespace

ILoggerSettings* Logger::Setting() {
    return Installed();
}

void Logger::Init(ILoggerSettings* debugSetting) {
    if (debugSetting) Installed() = debugSetting;
}

bool Logger::HasSetting() {
    const ILoggerSettings* installed = Installed();
    return typeid(*installed) == typeid(EmptyLoggerSettings);
}

void Logger::Log(int filter, const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLog(ApplyColor(message, Setting()->GetColorHex(filter)), context);
}

void Logger::LogWarning(int filter, const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLogWarning(ApplyColor(message, Setting()->GetColorHex(filter)), context);
}

void Logger::LogError(int filter, const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLogError(ApplyColor(message, Setting()->GetColorHex(filter)), context);
}

void Logger::LogBold(int filter, std::string_view message) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLog(ApplyBold(message, Setting()->GetColorHex(filter)), nullptr);
}

void Logger::LogItalic(int filter, std::string_view message) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLog(ApplyItalic(message, Setting()->GetColorHex(filter)), nullptr);
}

void Logger::LogColor(int filter, std::string_view message, std::string_view color) {
    if (!Setting()->IsEnabled(filter)) return;
    DoLog(ApplyColor(message, color), nullptr);
}

void Logger::Log(const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(DefaultFilter)) return;
    DoLog(ApplyStyle(message), context);
}

void Logger::LogWarning(const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(DefaultFilter)) return;
    DoLogWarning(ApplyStyle(message), context);
}

void Logger::LogError(const Engine::Object* context, std::string_view message) {
    if (!Setting()->IsEnabled(DefaultFilter)) return;
    DoLogError(ApplyStyle(message), context);
}

void Logger::LogBold(std::string_view message) {
    if (!Setting()->IsEnabled(DefaultFilter)) return;
    DoLog(ApplyBold(message), nullptr);
}

void Logger::LogItalic(std::string_view message) {
    if (!Setting()->IsEnabled(DefaultFilter)) return;
    DoLog(ApplyItalic(message), nullptr);
}

void Logger::LogException(const std::exception& exception) {
    if (!Setting()->IsEnabled(ExceptionFilter)) return;
    DoLogException(exception);
}

std::string Logger::ApplyColor(std::string_view message, std::string_view color) {
    return Sized(Engine::Format("<color={0}>{1}</color>", color, message));
}

std::string Logger::ApplyBold(std::string_view message, std::string_view color) {
    return Sized(Engine::Format("<color={0}><b>{1}</b></color>", color, message));
}

std::string Logger::ApplyItalic(std::string_view message, std::string_view color) {
    return Sized(Engine::Format("<color={0}><i>{1}</i></color>", color, message));
}

std::string Logger::ApplyStyle(std::string_view message) {
    return Sized(message);
}

std::string Logger::ApplyBold(std::string_view message) {
    return Sized(Engine::Format("<b>{0}</b>", message));
}

std::string Logger::ApplyItalic(std::string_view message) {
    return Sized(Engine::Format("<i>{0}</i>", message));
}

void Logger::DoLog(std::string_view text, const Engine::Object* context) {
    Engine::Debug::Log(text, Live(context));
}

void Logger::DoLogWarning(std::string_view text, const Engine::Object* context) {
    Engine::Debug::LogWarning(text, Live(context));
}

void Logger::DoLogError(std::string_view text, const Engine::Object* context) {
    Engine::Debug::LogError(text, Live(context));
}

void Logger::DoLogException(const std::exception& exception) {
    Engine::Debug::LogException(exception);
}

}  // namespace Basalt
