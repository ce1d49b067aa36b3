#include "app/HeadlessRun.h"

#include <cstdio>
#include <filesystem>

#include "app/FlowOpening.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::App {

int RunHeadless(const Options& options) {
    const std::string content = options.content.string();
    std::error_code ec;
    if (!std::filesystem::is_directory(options.content, ec)) {
        std::fprintf(stderr, "tarn: content pack not found: %s\n", content.c_str());
        return 1;
    }
    Engine::Debug::SetEcho(false);
    Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        const char* tag = e.type == Engine::LogType::Log       ? ""
                          : e.type == Engine::LogType::Warning ? "warning: "
                                                               : "error: ";
        std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
    });

    auto& world = Engine::World::Get();
    Tarn::UpdateManager::I();
    if (!Engine::ContentPack::Mount(content) || !Tarn::Settings::LoadStartupSettings()) return 1;
    std::printf("%s\n", Engine::Format("Tarn: content pack {0} ({1} assets)", content,
                                       Engine::ContentPack::Addresses().size())
                            .c_str());
    PrintFlowOpening();
    if (Engine::GameObject* drawer = Engine::Addressables::InstantiateSync("Templates/Ch1/Drawer")) {
        std::printf("%s\n", Engine::Format("Placed {0} with {1} parts.", drawer->name(),
                                           drawer->transform()->childCount())
                                .c_str());
        if (auto* animator = drawer->GetComponent<Engine::Animator>()) animator->SetTrigger("Open");
    }
    if (options.frames)
        world.RunFrames(*options.frames, options.frameTime);
    else
        world.RunFor(options.seconds, options.frameTime);
    std::printf("%s\n", Engine::Format("Ran {0} frames ({1:F2} s of game time), tick {2}.",
                                       Engine::Time::frameCount(), Engine::Time::time(),
                                       Tarn::UpdateManager::CurrentTick())
                            .c_str());
    world.Shutdown();
    return 0;
}

}  // namespace Tarn::App
