#include "app/RunSetup.h"

#include <cstdio>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::App {

bool PrepareRun(const std::filesystem::path& content) {
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec)) {
        std::fprintf(stderr, "tarn: content pack not found: %s\n", content.string().c_str());
        return false;
    }
    Engine::Debug::SetEcho(false);
    Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        const char* tag = e.type == Engine::LogType::Log       ? ""
                          : e.type == Engine::LogType::Warning ? "warning: "
                                                               : "error: ";
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    });
    Tarn::UpdateManager::I();
    return Engine::ContentPack::Mount(content.string()) && Tarn::Settings::LoadStartupSettings();
}

}  // namespace Tarn::App
