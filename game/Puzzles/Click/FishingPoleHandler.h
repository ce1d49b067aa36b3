#pragma once
// The fishing reel. Each turn of the handle (started by the scene) plays the handle animation,
// advances the reel counter that drives the line's animation and plays the reel sounds; the
// looping click is chosen by the counter. After the last turn back is refused and the hook's
// collider is off: the puzzle completes when the item on the hook is picked up. The counter
// survives leaving and re-entering.
#include <memory>
#include <string>
#include <vector>

#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
class Collider2D;
}  // namespace Engine
namespace Vix {
class VixAudioTrack;
}
namespace Tarn::Items {
class ItemSceneObject;
}

namespace Tarn::Puzzles {

class FishingPoleHandler : public PuzzleItemInteraction {
public:
    int m_defaultCount = 0;
    int m_maxCount = 8;
    Engine::Ref<Items::ItemSceneObject> m_fishHook;
    Engine::Ref<Engine::Collider2D> m_colliderFishHook;
    Engine::Ref<Engine::Animator> m_fishing;
    std::string m_paramFishing_Counter;
    std::string m_paramFishing_ClickHook;
    std::string m_paramFishing_ClickBoot;
    Engine::Ref<Engine::Animator> m_handle;
    std::string m_paramHandle_Play;
    std::vector<std::string> m_reelClickSound_Once;
    std::vector<std::string> m_reelClickSound_Loop;
    std::string m_reelRotateSound_Once;
    std::string m_reelRotateSound_Loop;
    std::string m_bootClickSound;

    int counter() const { return m_counter; }
    bool isTweening() const { return m_isTweening; }
    const std::string& clickSoundKey() const { return m_clickSoundKey; }

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<void> OnBackStart() override;

    // Scene calls.
    void TriggerHandleStart();
    void TriggerHandleEnd();
    void TriggerFallingBoot();

    static void Reflect(Engine::TypeBuilder<FishingPoleHandler>& t);

private:
    void PlaySound_Creak(int index);
    void PlaySound_Splash(int index);
    static void CheckAndStopSound(Engine::Ref<Vix::VixAudioTrack>& track);
    void SetLineCounter();
    void OnClickToPickup();
    void OnPickupToStorage();

    bool m_isTweening = false;
    int m_counter = 0;
    Engine::Ref<Vix::VixAudioTrack> m_clickTrack;
    Engine::Ref<Vix::VixAudioTrack> m_rotateTrack;
    std::string m_clickSoundKey;
};

}  // namespace Tarn::Puzzles
