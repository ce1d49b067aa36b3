/*
 * Counts the turns of a reel up to a maximum and drives the line animator and the sounds from that
 * count. TriggerHandleStart begins a turn and locks out further ones until TriggerHandleEnd. Two
 * looping tracks are kept, one for the turning reel and one for the click, and both are stopped on
 * the way out. Picking the hook up into storage, not reaching the maximum, completes the puzzle.
 */
#include "game/Puzzles/Click/FishingPoleHandler.h"

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn::Puzzles {

namespace {
// Null when there is no audio manager, so users of this must check it.
Vix::VixAudioPlayer* Sound() {
    auto* audio = Vix::VixAudioManager::I();
    return audio ? &audio->Sound() : nullptr;
}
// Returns null without a player or with an empty key, so a stored track may be null even after a
// start.
Engine::Ref<Vix::VixAudioTrack> Loop(const std::string& key) {
    Vix::VixAudioPlayer* sound = Sound();
    return sound && !key.empty() ? sound->PlayLoop(key, 0, 1) : nullptr;
}
}  // namespace

void FishingPoleHandler::Init() {
    // The reel has no drop target of its own: the item-interaction set-up is left out.
    PuzzleBase::Init();
    // Set here and not on each visit, so a player who leaves and returns finds the line as far in
    // as it was.
    m_counter = m_defaultCount;
    SetLineCounter();
    if (Items::ItemSceneObject* hook = m_fishHook.get()) {
        hook->OnClickToPickup.Add(Engine::Callback<>::Bind<&FishingPoleHandler::OnClickToPickup>(this));
        hook->OnPickupToStorage.Add(Engine::Callback<>::Bind<&FishingPoleHandler::OnPickupToStorage>(this));
    }
}

void FishingPoleHandler::SetLineCounter() {
    if (Engine::Animator* line = m_fishing.get()) line->SetInteger(m_paramFishing_Counter, m_counter);
}

void FishingPoleHandler::OnTransitionStart() {
    PuzzleItemInteraction::OnTransitionStart();
    // Leaving stopped the click loop, so a reel already turned gets its line position and its loop
    // back. At count 0 there is nothing to restore.
    if (m_counter > 0) {
        SetLineCounter();
        PlaySound_Splash(m_counter);
    }
}

void FishingPoleHandler::TriggerHandleStart() {
    // Refuses a turn while one is running, which also keeps m_rotateTrack from being overwritten
    // while its loop still plays.
    if (m_isTweening || m_counter >= m_maxCount) return;
    // Both sounds use the count before the increment: a turn from 1 plays entry 1 of each list,
    // and then the line animator receives 2.
    PlaySound_Creak(m_counter);
    PlaySound_Splash(m_counter);
    m_isTweening = true;
    ++m_counter;
    if (Engine::Animator* handle = m_handle.get()) handle->SetTrigger(m_paramHandle_Play);
    SetLineCounter();
    // With a maximum of 3 and a start at 0, the third turn disables the collider and the back
    // control, and a fourth is refused above.
    if (m_counter >= m_maxCount) {
        if (Engine::Collider2D* collider = m_colliderFishHook.get()) collider->SetEnabled(false);
        displayBackButton = false;
        enabledBackFunction = false;
    }
}

void FishingPoleHandler::TriggerHandleEnd() {
    m_isTweening = false;
    CheckAndStopSound(m_rotateTrack);
}

void FishingPoleHandler::PlaySound_Creak(int index) {
    PuzzleSoundExt::PlayOneShot(m_reelRotateSound_Once);
    m_rotateTrack = Loop(m_reelRotateSound_Loop);
    // The click list may be shorter than the number of turns; a count beyond it just plays no
    // click.
    if (index >= 0 && index < static_cast<int>(m_reelClickSound_Once.size()))
        PuzzleSoundExt::PlayOneShot(m_reelClickSound_Once[static_cast<size_t>(index)]);
}

void FishingPoleHandler::PlaySound_Splash(int index) {
    // A count outside the loop list means silence, so the running loop is stopped rather than left
    // on.
    if (index < 0 || index >= static_cast<int>(m_reelClickSound_Loop.size())) {
        CheckAndStopSound(m_clickTrack);
        return;
    }
    const std::string& key = m_reelClickSound_Loop[static_cast<size_t>(index)];
    if (key == m_clickSoundKey) return;  // the same click goes on without a restart
    CheckAndStopSound(m_clickTrack);
    // The key is kept beside the track because the comparison above needs to know what was started
    // last.
    m_clickSoundKey = key;
    m_clickTrack = Loop(key);
}

// Takes the caller's member by reference and clears it, so stopping the same track twice does
// nothing the second time.
void FishingPoleHandler::CheckAndStopSound(Engine::Ref<Vix::VixAudioTrack>& track) {
    if (!track) return;
    if (Vix::VixAudioPlayer* sound = Sound()) sound->StopLoop(track);
    track = nullptr;
}

void FishingPoleHandler::OnClickToPickup() {
    if (Engine::Animator* line = m_fishing.get()) line->SetTrigger(m_paramFishing_ClickHook);
}

void FishingPoleHandler::OnPickupToStorage() {
    // Bound to the hook's storage event; the earlier click only triggers the line's animation.
    Complete();
}

void FishingPoleHandler::TriggerFallingBoot() {
    PuzzleSoundExt::PlayOneShot(m_bootClickSound);
    if (Engine::Animator* line = m_fishing.get()) line->SetTrigger(m_paramFishing_ClickBoot);
}

Engine::Task<void> FishingPoleHandler::OnBackStart() {
    // Both loops end before the base exit is awaited, so they do not sound on while it runs.
    CheckAndStopSound(m_clickTrack);
    CheckAndStopSound(m_rotateTrack);
    // Without this, returning at the same count would find its key equal to the remembered one,
    // return early and leave the reel silent.
    m_clickSoundKey.clear();
    // Leaving in the middle of a turn may mean TriggerHandleEnd never comes; a flag left set would
    // block every later turn.
    m_isTweening = false;
    co_await PuzzleItemInteraction::OnBackStart();
}

void FishingPoleHandler::Reflect(Engine::TypeBuilder<FishingPoleHandler>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_defaultCount", &FishingPoleHandler::m_defaultCount);
    t.Field("m_maxCount", &FishingPoleHandler::m_maxCount);
    t.Field("m_fishHook", &FishingPoleHandler::m_fishHook);
    t.Field("m_colliderFishHook", &FishingPoleHandler::m_colliderFishHook);
    t.Field("m_fishing", &FishingPoleHandler::m_fishing);
    t.Field("m_paramFishing_Counter", &FishingPoleHandler::m_paramFishing_Counter);
    t.Field("m_paramFishing_ClickHook", &FishingPoleHandler::m_paramFishing_ClickHook);
    t.Field("m_paramFishing_ClickBoot", &FishingPoleHandler::m_paramFishing_ClickBoot);
    t.Field("m_handle", &FishingPoleHandler::m_handle);
    t.Field("m_paramHandle_Play", &FishingPoleHandler::m_paramHandle_Play);
    t.Field("m_reelClickSound_Once", &FishingPoleHandler::m_reelClickSound_Once);
    t.Field("m_reelClickSound_Loop", &FishingPoleHandler::m_reelClickSound_Loop);
    t.Field("m_reelRotateSound_Once", &FishingPoleHandler::m_reelRotateSound_Once);
    t.Field("m_reelRotateSound_Loop", &FishingPoleHandler::m_reelRotateSound_Loop);
    t.Field("m_bootClickSound", &FishingPoleHandler::m_bootClickSound);
}

// Named only by content; it registers here.
namespace {
const Engine::RegisterComponent<FishingPoleHandler> kFishingPoleHandlerComponent;
}  // namespace

}  // namespace Tarn::Puzzles
