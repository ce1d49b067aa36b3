/*
 * Leads the music box from the fitted item through its tune to completion. HandleItemInteractived
 * opens the handle to input, and a scroll or a click then starts PerformMusicBox. That starts the
 * sound and the animators and leaves WatchDoll polling for the doll. When the doll appears,
 * OnDollShown stops the loop kept in m_musicTrack and hooks the doll's click. Complete finishes
 * one frame late and gives the back function back.
 */
#include "game/Puzzles/MusicBox/PuzzleMusicBox.h"

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "game/UI/Widgets/ClickEvent.h"
#include "game/UI/Widgets/ScrollEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleMusicBox> kPuzzleMusicBoxComponent;

using Handler = Engine::Callback<>;
}  // namespace

PuzzleMusicBox::PuzzleMusicBox()
    : m_performEvent(std::make_shared<Utilities::PuzzleAudioEvent>("Perform Music Box")) {}

PuzzleMusicBox::~PuzzleMusicBox() = default;

// The scroll input stays off until HandleItemInteractived turns it on.
void PuzzleMusicBox::Init() {
    PuzzleItemInteraction::Init();
    if (UI::ScrollEvent* scroll = m_handleScrollEvent.get()) scroll->SetEnabled(false);
}

// An empty key is ignored before the base class sees it, so the handle stays as it was.
void PuzzleMusicBox::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    if (UI::ScrollEvent* scroll = m_handleScrollEvent.get()) {
        scroll->SetEnabled(true);
        // Removing first keeps one handler, even if an item is handled again.
        scroll->OnScrollEvent.Remove(Handler::Bind<&PuzzleMusicBox::PerformMusicBox>(this));
        scroll->OnScrollEvent.Add(Handler::Bind<&PuzzleMusicBox::PerformMusicBox>(this));
    }
    if (UI::ClickEvent* click = m_handleClickEvent.get()) {
        click->SetEnabled(true);
        click->OnClickEvent.Remove(Handler::Bind<&PuzzleMusicBox::PerformMusicBox>(this));
        click->OnClickEvent.Add(Handler::Bind<&PuzzleMusicBox::PerformMusicBox>(this));
    }
    // enabledBackFunction is turned on again in CompleteAfterFrame.
    displayBackButton = enabledBackFunction = false;
}

// Scroll and click both arrive here, and a drag can report many times. The flag is set before
// anything starts and is not cleared in this class, so the tune starts once.
void PuzzleMusicBox::PerformMusicBox() {
    if (m_isPeforming) return;
    m_isPeforming = true;
    Engine::Debug::Log("[MusicBox] " + Key() + " plays its tune");
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    m_performEvent->Trigger();
    // The track is kept because StopMusic needs it to end the loop. Without an audio manager or a
    // sound name the performance runs on in silence.
    if (auto* audio = Vix::VixAudioManager::I(); audio && !m_musicSound.empty())
        m_musicTrack = audio->Sound().PlayLoop(m_musicSound, 0, 1);
    if (Engine::Animator* handle = m_handleAnimator.get()) handle->SetBool("Play", true);
    if (Engine::Animator* box = m_boxAnimator.get()) box->SetTrigger("Play");
    StartCoroutine(WatchDoll());
}

// Reacts to the change from hidden to shown, not to the state. Readings of false, true, true call
// OnDollShown once, at the second; a doll hidden and shown again calls it once more.
Engine::Routine PuzzleMusicBox::WatchDoll() {
    // The first reading counts: a doll already out ends the performance at once. The watch
    // stops with this component's object.
    bool wasActive = false;
    for (;;) {
        // Looked up anew each frame; a missing doll counts as hidden.
        Engine::GameObject* doll = m_doll.get();
        const bool active = doll && doll->activeSelf();
        if (active && !wasActive) OnDollShown();
        wasActive = active;
        co_await Engine::NextFrame{};
    }
}

// Clearing the track makes a second call do nothing, so OnDollShown and OnDestroy can both call
// it.
void PuzzleMusicBox::StopMusic() {
    if (!m_musicTrack) return;
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().StopLoop(m_musicTrack);
    m_musicTrack = nullptr;
}

void PuzzleMusicBox::OnDollShown() {
    Engine::Debug::Log("[MusicBox] " + Key() + " doll out, drawer open");
    StopMusic();
    PuzzleSoundExt::PlayOneShot(m_openDrawerSound);
    // Undoes the Play flag that PerformMusicBox set on the handle.
    if (Engine::Animator* handle = m_handleAnimator.get()) handle->SetBool("Play", false);
    if (UI::ClickEvent* doll = m_dollClickEvent.get()) {
        // WatchDoll can report the doll more than once, so the old hook is removed before the new
        // one is added.
        doll->OnClickEvent.Remove(Handler::Bind<&PuzzleMusicBox::OnDollClicked>(this));
        doll->OnClickEvent.Add(Handler::Bind<&PuzzleMusicBox::OnDollClicked>(this));
    }
    if (UI::CursorHoverableBehaviour* cursor = m_cursorBehaviour.get())
        cursor->CursorTarget = UI::CursorTarget::Unknown;
}

void PuzzleMusicBox::OnDollClicked() {
    if (Engine::Animator* box = m_boxAnimator.get()) box->SetTrigger("End");
}

// Sends the box the same End trigger as a click on the doll, without needing the tune to have
// played.
void PuzzleMusicBox::AfterPuzzle() {
    if (Engine::Animator* box = m_boxAnimator.get()) box->SetTrigger("End");
    if (UI::CursorHoverableBehaviour* cursor = m_cursorBehaviour.get())
        cursor->CursorTarget = UI::CursorTarget::Unknown;
    PuzzleItemInteraction::AfterPuzzle();
}

// Returns at once; the base completion has not run yet when the caller goes on.
void PuzzleMusicBox::Complete() {
    CompleteAfterFrame().Forget();
}

Engine::Task<void> PuzzleMusicBox::CompleteAfterFrame() {
    co_await Engine::NextFrame{};
    // Turned on before the base completion, so that code already finds the back function enabled.
    enabledBackFunction = true;
    PuzzleItemInteraction::Complete();
}

// A loop left playing would outlive the box.
void PuzzleMusicBox::OnDestroy() {
    StopMusic();
}

void PuzzleMusicBox::Reflect(Engine::TypeBuilder<PuzzleMusicBox>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_handleScrollEvent", &PuzzleMusicBox::m_handleScrollEvent);
    t.Field("m_handleClickEvent", &PuzzleMusicBox::m_handleClickEvent);
    t.Field("m_dollClickEvent", &PuzzleMusicBox::m_dollClickEvent);
    t.Field("m_handleAnimator", &PuzzleMusicBox::m_handleAnimator);
    t.Field("m_boxAnimator", &PuzzleMusicBox::m_boxAnimator);
    t.Field("m_doll", &PuzzleMusicBox::m_doll);
    t.Field("m_cursorBehaviour", &PuzzleMusicBox::m_cursorBehaviour);
    t.Field("m_musicSound", &PuzzleMusicBox::m_musicSound);
    t.Field("m_openDrawerSound", &PuzzleMusicBox::m_openDrawerSound);
    t.Method("PerformMusicBox", &PuzzleMusicBox::PerformMusicBox);
}

}  // namespace Tarn::Puzzles
