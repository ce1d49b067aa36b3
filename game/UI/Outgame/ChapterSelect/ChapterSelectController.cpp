/*
 * Works out the current chapter, sets up the entries and gamepad targets for it, and passes a
 * confirmed chapter on to listeners. Init does the setup and leaves the page hidden. Gamepad input
 * goes through the manual handler, and the target of the last trigger is remembered so that the
 * next entry to the page can resume there. A back press runs the return callback given to Init.
 */
#include "game/UI/Outgame/ChapterSelect/ChapterSelectController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/reflection/Registration.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectDialog.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectItem.h"

namespace Tarn::UI {

namespace {

// Whether the target is on the back stack (popping an absent one only warns).
bool OnStack(const Inputs::BackManager* back, const Inputs::IBackTarget* target) {
    const auto stack = back->backableStack();
    return std::find(stack.begin(), stack.end(), target) != stack.end();
}

}  // namespace

Common::Chapter ChapterSelectController::CurrentChapter(const std::vector<Common::Chapter>& passed,
                                                        const Common::FlowData* record) {
    // The empty list is handled first because max_element would return end(), which must not be
    // dereferenced. A missing record falls back to Ch1.
    if (passed.empty()) return record ? record->Chapter() : Common::Chapter::Ch1;
    // Order and gaps do not matter: passed values 3 and 1 give a highest of 3 and a result of 4,
    // as long as Max is above 3.
    const Common::Chapter highest = *std::max_element(passed.begin(), passed.end());
    // Keeps the result from going past Max once the last chapter is passed.
    if (highest >= Common::Chapter::Max) return Common::Chapter::Max;
    return static_cast<Common::Chapter>(static_cast<int>(highest) + 1);
}

void ChapterSelectController::Init(std::function<void()> returnMenu,
                                   std::shared_ptr<Common::FlowData> record) {
    m_returnMenu = returnMenu ? std::move(returnMenu) : [] {};
    // The record is only read here and not kept; later changes to it do not alter m_current.
    m_current = CurrentChapter(Common::DeviceCacher::GetPassChapters(), record.get());
    for (const auto& ref : m_chapterItems) {
        ChapterSelectItem* item = ref.get();
        if (!item) continue;
        item->Setup(m_current, this);
        item->SetDialogObj(m_dialog.get());
    }
    m_dPadHandler.Init(this);
    // Matches targets that are unset, lie outside any entry or belong to an entry with no current
    // button. CurrentBtn is asked only after the loop above has set the entries up.
    auto unreachable = [](const Engine::Ref<Inputs::TarnDPadManualTargetBase>& target) {
        Inputs::TarnDPadManualTargetBase* t = target.get();
        ChapterSelectItem* item = t ? t->GetComponentInParent<ChapterSelectItem>(true) : nullptr;
        return !item || !item->CurrentBtn();
    };
    auto& targets = m_dPadHandler.m_targets;
    // remove_if moves the kept targets forward in their old order, and erase cuts off the leftover
    // tail.
    targets.erase(std::remove_if(targets.begin(), targets.end(), unreachable), targets.end());
    gameObject()->SetActive(false);
}

void ChapterSelectController::HandleChapterSelectConfirm(Common::Chapter chapter) {
    if (!OnChapterSelected.Empty()) OnChapterSelected.Invoke(chapter);
}

Engine::Task<void> ChapterSelectController::OnEnter() {
    // The remembered target only decides between the two moves; the position itself is kept by the
    // handler.
    if (m_dPadTarget)
        m_dPadHandler.MoveToCurrent();
    else
        m_dPadHandler.MoveToDefault();
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> ChapterSelectController::OnBackStart() {
    m_returnMenu();
    return Engine::Task<void>::CompletedTask();
}

void ChapterSelectController::OnTrigger() {
    m_dPadHandler.OnTrigger();
    // Read after the handler has dealt with the trigger, so it holds whatever target is current by
    // then.
    m_dPadTarget = Engine::Ref<Inputs::TarnDPadManualTargetBase>(m_dPadHandler.Current());
}

void ChapterSelectController::OnDestroy() {
    // Covers a page destroyed without a back press, which would otherwise leave its pointer on the
    // stack.
    if (!Inputs::BackManager::IsDestroyed())
        if (Inputs::BackManager* back = Inputs::BackManager::I(); OnStack(back, this))
            back->Pop_Function(this);
}

// Only the bound pieces are exposed; the current chapter, the remembered target and the return
// callback are set at run time.
void ChapterSelectController::Reflect(Engine::TypeBuilder<ChapterSelectController>& t) {
    t.Field("m_dialog", &ChapterSelectController::m_dialog);
    t.Field("m_chapterItems", &ChapterSelectController::m_chapterItems);
    t.Field("m_dPadHandler", &ChapterSelectController::m_dPadHandler);
}

namespace {
const Engine::RegisterTypeNames<ChapterSelectController> kChapterSelectControllerNames({"ChapterSelectController", "MonoBehaviour", "Behaviour", "Component", "Object", "IBackTarget", "IGamepadInputReciever"});
const Engine::RegisterComponent<ChapterSelectController> kChapterSelectControllerComponent;
}

}  // namespace Tarn::UI
