/*
 * Starts an effect and its sound together with the effects reachable through its concurrent list,
 * and waits for them all. One visited set is shared by the whole traversal, so that a loop in the
 * lists ends in an exception instead of endless recursion. The components of the thunder effects
 * are registered here as well.
 */
#include "game/Puzzles/Thunder/ThunderPlayableBase.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Thunder/FadeInOutSpriteTween.h"
#include "game/Puzzles/Thunder/LightAppearancePattern.h"
#include "game/Puzzles/Thunder/ThunderAnimatorHandler.h"
#include "game/Puzzles/Thunder/ThunderEffectHandler.h"

namespace Tarn::Puzzles::Thunder {

namespace {
const Engine::RegisterComponent<LightAppearancePattern> kLightAppearancePatternComponent;
const Engine::RegisterComponent<FadeInOutSpriteTween> kFadeInOutSpriteTweenComponent;
const Engine::RegisterComponent<ThunderAnimatorHandler> kThunderAnimatorHandlerComponent;
const Engine::RegisterComponent<ThunderEffectHandler> kThunderEffectHandlerComponent;

constexpr const char* kCycle = "Cycle detected in concurrent playables!";
}  // namespace

void ThunderPlayableBase::Reflect(Engine::TypeBuilder<ThunderPlayableBase>& t) {
    t.Field("m_thunderSound", &ThunderPlayableBase::m_thunderSound);
    t.Field("m_concurrentPlayables", &ThunderPlayableBase::m_concurrentPlayables);
}

Engine::Task<void> ThunderPlayableBase::Play() {
    // A new set for each call lets the same effect play again later.
    co_await PlayConcurrentPlayables(std::make_shared<Visited>());
}

Engine::Task<void> ThunderPlayableBase::PlayConcurrentPlayables(std::shared_ptr<Visited> visited) {
    // Any second arrival fails, not just a loop: if A lists B and C and both list D, the second
    // visit to D throws.
    if (visited->count(this)) {
        Engine::Debug::LogError(kCycle, this);
        throw Engine::InvalidOperationException(kCycle);
    }
    std::vector<Engine::Task<void>> plays;
    plays.push_back(PlayImplement());
    PlaySound();
    // This must come before the children are visited, or an effect that lists itself would not be
    // noticed.
    visited->insert(this);
    for (const Engine::Ref<ThunderPlayableBase>& child : m_concurrentPlayables)
        if (ThunderPlayableBase* p = child.get()) plays.push_back(p->PlayConcurrentPlayables(visited));
    co_await Engine::WhenAll(std::move(plays));
}

void ThunderPlayableBase::PlaySound() {
    if (m_thunderSound.empty()) return;
    Vix::VixAudioManager::I()->Sound().PlayOnceIn3D(m_thunderSound, transform(), 0, 1);
}

}  // namespace Tarn::Puzzles::Thunder
