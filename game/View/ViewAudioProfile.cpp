/*
 * Keeps the music routing in step with a view's visibility: Apply takes the first override listed
 * for the current in-game chapter and routes to its group or resets the mixer. The isOverriding
 * flag lets only a change of state reach the BGM manager.
 */
#include "game/View/ViewAudioProfile.h"

#include "audio/BGMManager.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"

namespace Tarn {

void ViewAudioProfile::Apply(const View* /*context*/, bool visible) {
    const Common::Chapter chapter = Common::DeviceCacher::IngameChapter();
    const MixerOverride* found = nullptr;
    for (const MixerOverride& o : mixerOverrides) {
        if (o.chapter == chapter) {
            found = &o;
            break;
        }
    }
    if (found && visible) {
        if (isOverriding) return;
        Vix::BGMManager::I()->SetAudioMixerGroup(found->overrideMixerGroup);
        isOverriding = true;
        return;
    }
    // Without an active override of its own the profile must not reset the mixer, or hiding one
    // view would undo the routing another had set.
    if (!isOverriding) return;
    Vix::BGMManager::I()->ResetAudioMixerGroup();
    isOverriding = false;
}

void MixerOverride::Reflect(Engine::TypeBuilder<MixerOverride>& t) {
    t.Field("chapter", &MixerOverride::chapter);
    t.Field("overrideMixerGroup", &MixerOverride::overrideMixerGroup);
}

void ViewAudioProfile::Reflect(Engine::TypeBuilder<ViewAudioProfile>& t) {
    t.Field("mixerOverrides", &ViewAudioProfile::mixerOverrides);
}

}  // namespace Tarn
