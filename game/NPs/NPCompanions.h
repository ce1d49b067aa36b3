#pragma once
// Small companions of a point handler: lip sync, animation scrubbing, photo reactions and a
// sprite placed on a sphere around the camera.
#include <string>

#include "audio/VixLipSyncBroadcaster.h"
#include "engine/animation/Animator.h"
#include "engine/audio/LipSyncSprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflection.h"
#include "game/NPs/NPAnimatorHandler.h"
#include "game/Photography/IPhotoTriggerable.h"

namespace Tarn {

// Passes every frame of the voice's lip-sync stream to its character's mouth (the sprite it names,
// else the one on its object), while it lives.
class NPLipSyncBinder : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::LipSyncSprite> m_lipSyncSprite;
    void Awake() override;
    void OnDestroy() override;
    static void Reflect(Engine::TypeBuilder<NPLipSyncBinder>& t);

private:
    void OnFrame(const Engine::LipSyncFrame& frame);
    Engine::Ref<Vix::VixLipSyncBroadcaster> m_broadcaster;
};

// Scrubs one animator state to a normalised time (driven by scene-bound events).
class NPAnimation : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string stateName;
    void Awake() override;
    void TickAnimation(float value);
    static void Reflect(Engine::TypeBuilder<NPAnimation>& t);

private:
    int m_stateNameHash = 0;
};

class NPPhotoAnimatorHandler : public NPAnimatorHandler, public PhotographySystem::IPhotoTriggerable {
public:
    std::string state;
    void Play() { NPAnimatorHandler::Play(state); }
    void Trigger() override;
    static void Reflect(Engine::TypeBuilder<NPPhotoAnimatorHandler>& t);
};

class NPPhotoAchievementHandler : public Engine::MonoBehaviour, public PhotographySystem::IPhotoTriggerable {
public:
    std::string unlockKey;
    void Trigger() override;
    static void Reflect(Engine::TypeBuilder<NPPhotoAchievementHandler>& t);
};

// Puts its object on a sphere of m_radius around the origin along its own forward direction;
// with LockScale the sprite keeps its apparent size as the radius changes. Whoever changes the
// radius calls UpdateInternal.
class LocateSprite : public Engine::MonoBehaviour {
public:
    bool LockScale = false;
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r; }
    void UpdateInternal();
    static void Reflect(Engine::TypeBuilder<LocateSprite>& t);

private:
    float m_radius = 5;
    bool m_prevLockScaleBool = false;
    Engine::Vector3 m_lockScalePoint;
};

}  // namespace Tarn
