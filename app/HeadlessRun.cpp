#include "app/HeadlessRun.h"

#include <cstdio>
#include <filesystem>

#include "app/FlowOpening.h"
#include "app/RunSetup.h"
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
    if (!PrepareRun(options.content)) return 1;
    auto& world = Engine::World::Get();
    std::printf("%s\n", Engine::Format("Tarn: content pack {0} ({1} assets)", content,
                                       Engine::ContentPack::Addresses().size())
                            .c_str());
    PrintFlowOpening();
    if (Engine::GameObject* drawer = Engine::Addressables::InstantiateSync("Templates/Ch1/Drawer")) {
        std::printf("%s\n", Engine::Format("Placed {0} with {1} parts.", drawer->name(),
                                           drawer->transform()->childCount())
                                .c_str());
        if (auto* animator = drawer->GetComponent<Engine::Animator>()) animator->SetBool("Open", true);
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
