#include "game/Panoramas/PanoramaEntry.h"

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "game/Panoramas/PanoramaManager.h"

namespace Tarn::Panoramas {

namespace {
// The subscription ends with the wait on every path, also when the manager is gone by then.
struct RegisteredWatch {
    std::shared_ptr<bool> seen = std::make_shared<bool>(false);
    Engine::Action once;
    Engine::Ref<PanoramaManager> manager;
    explicit RegisteredWatch(PanoramaManager& target) : manager(&target) {
        once = Engine::Action::Make(seen.get(), [seen = seen] { *seen = true; });
        target.OnSceneRegistered.Add(once);
    }
    ~RegisteredWatch() {
        if (PanoramaManager* target = manager.get()) target->OnSceneRegistered.Remove(once);
    }
    RegisteredWatch(const RegisteredWatch&) = delete;
    RegisteredWatch& operator=(const RegisteredWatch&) = delete;
};
}  // namespace

Engine::Task<void> SwitchAndAwaitScene(std::string key) {
    PanoramaManager* manager = PanoramaManager::I();
    if (!manager) throw Engine::InvalidOperationException("No panorama manager to switch to '" + key + "'");
    // Subscribed before the switch starts: a load that registers its scene inside the call must
    // still be seen.
    RegisteredWatch watch(*manager);
    co_await manager->SwitchPanorama(key, 0);
    for (int frame = 0; !*watch.seen && frame < kPanoramaRegisterFrames; ++frame)
        co_await Engine::DelayFrame(1);
    PanoramaManager* after = watch.manager.get();
    if (!after)
        throw Engine::InvalidOperationException("The panorama manager went away during the switch to '" +
                                                key + "'");
    if (!*watch.seen || !after->GetPanoramaScene(key))
        throw Engine::InvalidOperationException("The scene of panorama '" + key +
                                                "' was loaded but registered no PanoramaScene");
}

}  // namespace Tarn::Panoramas
