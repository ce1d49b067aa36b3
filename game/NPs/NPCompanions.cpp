/*
 * Gives a point handler's companions their behaviour. The lip-sync binder subscribes to the voice
 * broadcaster in Awake and forwards frames until OnDestroy. The photo handlers react to Trigger by
 * playing a state or unlocking an achievement, while the animation and sphere helpers act when
 * something else calls them.
 */
#include "game/NPs/NPCompanions.h"

#include "audio/VixLipSyncBroadcaster.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/Achievement/AchievementManager.h"

namespace Tarn {

void NPLipSyncBinder::Reflect(Engine::TypeBuilder<NPLipSyncBinder>& t) {
    t.Field("m_lipSyncSprite", &NPLipSyncBinder::m_lipSyncSprite);
}

void NPLipSyncBinder::Awake() {
    if (!m_lipSyncSprite)
        m_lipSyncSprite = Engine::Ref<Engine::LipSyncSprite>(GetComponent<Engine::LipSyncSprite>());
    Vix::VixLipSyncBroadcaster* broadcaster = Vix::VixLipSyncBroadcaster::I();
    // Without a broadcaster m_broadcaster stays empty, so OnDestroy has nothing to remove.
    if (!broadcaster) return;
    m_broadcaster = Engine::Ref<Vix::VixLipSyncBroadcaster>(broadcaster);
    broadcaster->OnLipSync.Add(
        Engine::Callback<const Engine::LipSyncFrame&>::Bind<&NPLipSyncBinder::OnFrame>(this));
}

// The subscription carries this object's address, so it has to go before the object does. Binding
// the same method and object as Awake describes the same callback to Remove.
void NPLipSyncBinder::OnDestroy() {
    if (Vix::VixLipSyncBroadcaster* broadcaster = m_broadcaster.get())
        broadcaster->OnLipSync.Remove(
            Engine::Callback<const Engine::LipSyncFrame&>::Bind<&NPLipSyncBinder::OnFrame>(this));
}

void NPLipSyncBinder::OnFrame(const Engine::LipSyncFrame& frame) {
    if (Engine::LipSyncSprite* sprite = m_lipSyncSprite.get()) sprite->UpdateLipSync(frame);
}

void NPAnimation::Reflect(Engine::TypeBuilder<NPAnimation>& t) {
    t.Field("animator", &NPAnimation::animator);
    t.Field("stateName", &NPAnimation::stateName);
    t.Method("TickAnimation", &NPAnimation::TickAnimation);
}

void NPAnimation::Awake() {
    // Hashed once, so changing stateName after Awake does not change what TickAnimation plays.
    m_stateNameHash = Engine::Animator::StringToHash(stateName);
}

void NPAnimation::TickAnimation(float value) {
    Engine::Animator* a = animator.get();
    if (!a) return;
    // The first layer that has the state is played at the given time, and the remaining layers are
    // left alone.
    for (int layer = 0; layer < a->layerCount(); ++layer)
        if (a->HasState(layer, m_stateNameHash)) {
            a->Play(m_stateNameHash, layer, value);
            return;
        }
}

void NPPhotoAnimatorHandler::Reflect(Engine::TypeBuilder<NPPhotoAnimatorHandler>& t) {
    t.Base<NPAnimatorHandler>();
    t.Field("state", &NPPhotoAnimatorHandler::state);
}

void NPPhotoAnimatorHandler::Trigger() {
    Engine::Debug::Log("Trigger");
    Play();
}

void NPPhotoAchievementHandler::Reflect(Engine::TypeBuilder<NPPhotoAchievementHandler>& t) {
    t.Field("unlockKey", &NPPhotoAchievementHandler::unlockKey);
}

void NPPhotoAchievementHandler::Trigger() {
    if (auto* achievements = Mox::Achievement::AchievementManager::I()) achievements->Unlock(unlockKey);
}

void LocateSprite::Reflect(Engine::TypeBuilder<LocateSprite>& t) {
    t.Field("m_radius", &LocateSprite::m_radius);
    t.Field("LockScale", &LocateSprite::LockScale);
}

void LocateSprite::UpdateInternal() {
    transform()->SetPosition(transform()->forward() * m_radius);
    // The scale per unit of radius is captured when LockScale changes. Scale 2 at radius 5 stores
    // 0.4, and a later radius of 10 then gives scale 4. Call UpdateInternal after switching
    // LockScale on and before changing the radius, or the ratio is taken from the new radius.
    if (LockScale != m_prevLockScaleBool) {
        m_prevLockScaleBool = LockScale;
        const Engine::Vector3 s = transform()->localScale();
        m_lockScalePoint = Engine::Vector3(s.x / m_radius, s.y / m_radius, s.z / m_radius);
    }
    if (LockScale) transform()->SetLocalScale(m_lockScalePoint * m_radius);
}

}  // namespace Tarn
