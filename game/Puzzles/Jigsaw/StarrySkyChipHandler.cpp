/*
 * Holds two endings for the same jigsaw. A plays straight through: glide, timeline, then the
 * puzzle's end is raised. B stops after starting an animation and goes on through calls from
 * outside: OnPlayEnd swaps the views, and the first OnFlip opens back, which ReqeustToBack turns
 * into Complete. m_isCurrent marks a play in which that first flip is still to come.
 */
#include "game/Puzzles/Jigsaw/StarrySkyChipHandler.h"

#include "engine/animation/Animator.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<StarrySkyChipHandler_A> kStarrySkyChipHandlerAComponent;
const Engine::RegisterComponent<StarrySkyChipHandler_B> kStarrySkyChipHandlerBComponent;
}  // namespace

void StarrySkyChipHandler_A::Init() {
    PuzzleJigsawBase::Init();
    for (const auto& ref : m_chips)
        if (JigsawChip* chip = ref.get()) chip->Show(false);
}

Engine::Task<void> StarrySkyChipHandler_A::Finished() {
    Engine::Debug::Log("拼圖完成囉！");
    displayBackButton = false;  // back itself stays as it was
    ShowLine(&PuzzleOSData::Current_End);
    co_await GlideToEnd();
    co_await PlayTimeline(playableDirector);
    // Reached without a director as well, since PlayTimeline then returns at once.
    RaisePuzzleEnd();
}

void StarrySkyChipHandler_A::Reflect(Engine::TypeBuilder<StarrySkyChipHandler_A>& t) {
    t.Base<PuzzleJigsawBase>();
    t.Field("playableDirector", &StarrySkyChipHandler_A::playableDirector);
}

void StarrySkyChipHandler_B::Init() {
    PuzzleJigsawBase::Init();
    for (const auto& ref : m_chips)
        if (JigsawChip* chip = ref.get()) chip->Show(false);
}

void StarrySkyChipHandler_B::OnTransitionStart() {
    PuzzleJigsawBase::OnTransitionStart();
    // Worked out anew at each entry, so a puzzle entered as solved does not wait for a flip; its
    // back is opened right below.
    m_isCurrent = m_enterState == PuzzleState::Current;
    if (m_enterState == PuzzleState::After) OpenBack();
}

Engine::Task<bool> StarrySkyChipHandler_B::ReqeustToBack() {
    // Asked first, so that a back which is not allowed cannot complete the puzzle.
    if (!CanBack()) co_return false;
    if (m_enterState == PuzzleState::Current) {
        Complete();
        co_return false;
    }
    co_return true;
}

// Changes the views but not m_enterState, so a later back still takes the Current branch and
// completes the puzzle.
void StarrySkyChipHandler_B::OnPlayEnd() {
    if (auto* go = m_current.get()) go->SetActive(false);
    if (auto* go = m_after.get()) go->SetActive(true);
    ShowLine(&PuzzleOSData::Current_FinalStep);
}

void StarrySkyChipHandler_B::OnFlip() {
    // Starts as true, so the first flip sends false to the animator and the second sends true
    // again.
    m_isFront = !m_isFront;
    if (Engine::Animator* a = m_animatorAfter.get()) a->SetBool(m_paramIsFront, m_isFront);
    Engine::Debug::Log(std::string("[Jigsaw] star chart flipped to its ") + (m_isFront ? "front" : "back"));
    // Cleared on the first flip, so back is opened once here and later flips just turn the chart.
    if (m_isCurrent) {
        m_isCurrent = false;
        OpenBack();
    }
}

void StarrySkyChipHandler_B::EnterAfter() {
    OpenBack();
}

Engine::Task<void> StarrySkyChipHandler_B::Finished() {
    Engine::Debug::Log("拼圖完成囉！");
    co_await GlideToEnd();
    // The task ends with the animation still running and does not end the puzzle; OnPlayEnd, at
    // the animation's end, carries on from here.
    if (Engine::Animator* a = m_animatorCurrent.get()) a->SetTrigger(m_paramPlay);
    PuzzleSoundExt::PlayOneShot(m_playFXSound);
}

void StarrySkyChipHandler_B::Reflect(Engine::TypeBuilder<StarrySkyChipHandler_B>& t) {
    t.Base<PuzzleJigsawBase>();
    t.Field("m_animatorCurrent", &StarrySkyChipHandler_B::m_animatorCurrent);
    t.Field("m_paramPlay", &StarrySkyChipHandler_B::m_paramPlay);
    t.Field("m_animatorAfter", &StarrySkyChipHandler_B::m_animatorAfter);
    t.Field("m_paramIsFront", &StarrySkyChipHandler_B::m_paramIsFront);
    t.Field("m_playFXSound", &StarrySkyChipHandler_B::m_playFXSound);
    t.Method("OnPlayEnd", &StarrySkyChipHandler_B::OnPlayEnd);
    t.Method("OnFlip", &StarrySkyChipHandler_B::OnFlip);
    t.Method("EnterAfter", &StarrySkyChipHandler_B::EnterAfter);
}

}  // namespace Tarn::Puzzles
