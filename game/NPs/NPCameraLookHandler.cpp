/*
 * Turns the progress hooks of the base class into animation, sound and flag messages. Each
 * progressing tick goes through UpdateAnimation, which scrubs the progress animation below 1 and
 * starts the finish at 1. The two flags are independent: successKey is raised from OnSuccess on a
 * later tick, animEndKey once the finish animation has been awaited. The loop's handle in m_track
 * is shared by all the paths that start or stop the sound.
 */
#include "game/NPs/NPCameraLookHandler.h"

#include <memory>

#include "audio/VixAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPCameraLookAchievement.h"
#include "game/NPs/NPCameraPuzzleHandler.h"
#include "game/NPs/NPSearcherTester.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
// The look components are registered together here, including types whose methods are defined
// elsewhere.
const Engine::RegisterComponent<NPCameraLookHandler> kNPCameraLookHandlerComponent;
const Engine::RegisterComponent<NPCameraLookAchievement> kNPCameraLookAchievementComponent;
const Engine::RegisterComponent<NPCameraPuzzleHandler> kNPCameraPuzzleHandlerComponent;
const Engine::RegisterComponent<::NPSearcherTester> kNPSearcherTesterComponent;

constexpr float kLoopFadeOut = 2.0f;

void RaiseFlag(const std::string& key, Common::ActionState state) {
    // An empty key means the flag is not used, so no message goes out.
    if (key.empty()) return;
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Flag, state, key));
}
}  // namespace

void NPCameraLookHandler::Reflect(Engine::TypeBuilder<NPCameraLookHandler>& t) {
    t.Base<NPCameraLookBase>();
    t.Field("progressAnimation", &NPCameraLookHandler::progressAnimation);
    t.Field("finishAnimation", &NPCameraLookHandler::finishAnimation);
    t.Field("successKey", &NPCameraLookHandler::successKey);
    t.Field("animEndKey", &NPCameraLookHandler::animEndKey);
    t.Field("progressingSoundKey", &NPCameraLookHandler::progressingSoundKey);
    t.Field("finishSoundKey", &NPCameraLookHandler::finishSoundKey);
}

void NPCameraLookHandler::OnEnable() {
    NPCameraLookBase::OnEnable();
}

// The base stops the ticks without calling a progress hook, so a loop still sounding has to be
// ended here.
void NPCameraLookHandler::OnDisable() {
    NPCameraLookBase::OnDisable();
    StopProgressSound();
}

void NPCameraLookHandler::OnProgressing(float progress) {
    UpdateAnimation(progress);
}

void NPCameraLookHandler::OnSuccess() {
    SetFlag_True(successKey);
}

// The base has already set m_progress to 0, so this puts the progress animation back at its
// beginning.
void NPCameraLookHandler::OnResetProgress() {
    UpdateAnimation(m_progress);
    StopProgressSound();
}

void NPCameraLookHandler::OnProgressUp() {
    StartProgressSound();
}

void NPCameraLookHandler::OnProgressDown() {
    StopProgressSound();
}

void NPCameraLookHandler::UpdateAnimation(float value) {
    // A switched-off progress animation switches the whole show off, the finish included.
    if (const Engine::Animator* animator = progressAnimation.animator.get())
        if (!animator->gameObject()->activeSelf() || !animator->enabled()) return;
    // Returning here also skips KickSuccess, so animEndKey is not raised, while successKey still
    // is. With no animator assigned the check is passed over.
    if (value >= 1) {
        // The task is not awaited, so the finish sound starts without waiting for the animation to
        // end.
        KickSuccess().Forget();
        if (!finishSoundKey.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(finishSoundKey);
        return;
    }
    // Progress maps directly to the position in the state: 0.25 shows the animation a quarter of
    // the way through, and falling progress runs it backwards.
    progressAnimation.normalizedTime = value;
    progressAnimation.PlaySingle();
}

Engine::Task<void> NPCameraLookHandler::KickSuccess() {
    StopProgressSound();
    co_await finishAnimation.PlayAwait();
    SetFlag_True(animEndKey);
}

// In flag messages End stands for true and Start for false, which is easy to read the wrong way
// round.
void NPCameraLookHandler::SetFlag_True(const std::string& key) {
    RaiseFlag(key, Common::ActionState::End);
}

void NPCameraLookHandler::SetFlag_False(const std::string& key) {
    RaiseFlag(key, Common::ActionState::Start);
}

// An empty key reads as false without asking the manager.
bool NPCameraLookHandler::GetFlag(const std::string& key) {
    return !key.empty() && Flag::FlagManager::I()->IsTrue(key);
}

void NPCameraLookHandler::StartProgressSound() {
    if (progressingSoundKey.empty()) return;
    // One loop at a time: a second start would leave the first one running unheld.
    StopProgressSound();
    m_track = Vix::VixAudioManager::I()->Sound().PlayLoop(progressingSoundKey, 0, 1);
}

// Falling progress, a reset, the finish and disabling all end up here, so a call with no loop held
// must do nothing. Clearing the handle makes IsProgressSoundPlaying false at once, even though the
// loop is stopped with a fade.
void NPCameraLookHandler::StopProgressSound() {
    if (!m_track) return;
    Vix::VixAudioManager::I()->Sound().StopLoop(m_track, kLoopFadeOut);
    m_track = {};
}

}  // namespace Tarn::NPs
