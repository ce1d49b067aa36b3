/*
 * Runs a jigsaw that the player closes with back. The base starts Finished, which glides the chips
 * home, triggers the animator and waits before it opens back; ReqeustToBack then turns that back
 * into Complete. Entered as already solved, it triggers the end state of the animator instead.
 */
#include "game/Puzzles/Jigsaw/NewspaperChipHandler.h"

#include "engine/animation/Animator.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<NewspaperChipHandler> kNewspaperChipHandlerComponent;
}

void NewspaperChipHandler::Init() {
    PuzzleJigsawBase::Init();
    for (const auto& ref : m_chips)
        if (JigsawChip* chip = ref.get()) chip->Show(false);
}

void NewspaperChipHandler::OnTransitionStart() {
    PuzzleJigsawBase::OnTransitionStart();
    if (m_enterState == PuzzleState::After)
        if (Engine::Animator* a = m_animator.get()) a->SetTrigger(m_paramEnd);
}

Engine::Task<bool> NewspaperChipHandler::ReqeustToBack() {
    // This is the flag of this class, set at the end of Finished, so a back during the glide or
    // the animation does not complete the puzzle.
    if (m_enterState == PuzzleState::Current && m_isFinished) {
        Complete();
        co_return false;
    }
    co_return true;
}

Engine::Task<void> NewspaperChipHandler::Finished() {
    Engine::Debug::Log("拼圖完成囉！");
    co_await GlideToEnd();
    if (Engine::Animator* a = m_animator.get()) a->SetTrigger(m_paramPlay);
    co_await Engine::Delay(m_delayEnd);
    ShowLine(&PuzzleOSData::Current_FinalStep);
    // Set before back opens, so that the first press already counts as completing.
    m_isFinished = true;
    OpenBack();
}

void NewspaperChipHandler::Reflect(Engine::TypeBuilder<NewspaperChipHandler>& t) {
    t.Base<PuzzleJigsawBase>();
    t.Field("m_animator", &NewspaperChipHandler::m_animator);
    t.Field("m_paramPlay", &NewspaperChipHandler::m_paramPlay);
    t.Field("m_paramEnd", &NewspaperChipHandler::m_paramEnd);
    t.Field("m_delayEnd", &NewspaperChipHandler::m_delayEnd);
}

}  // namespace Tarn::Puzzles
