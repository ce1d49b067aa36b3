/*
 * Keeps a layout puzzle's object under the right position object in the panorama. Once the game
 * flow is initialised, the puzzle's state selects the starting or the correct position, and layout
 * events move the object after that. Each of these paths ends in ChangeLayoutAnchor, which alone
 * switches positions and reparents the object.
 */
#include "game/NPs/NPLayout.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Layout/LayoutInfo.h"
#include "game/Layout/LayoutSetting.h"
#include "game/Puzzles/Events/LayoutEvents.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPLayout> kNPLayoutComponent;
}

void NPLayout::PosInfo::Reflect(Engine::TypeBuilder<PosInfo>& t) {
    t.Field("LayoutKey", &PosInfo::LayoutKey);
    t.Field("PosKey", &PosInfo::PosKey);
    t.Field("PosObj", &PosInfo::PosObj);
}

void NPLayout::Reflect(Engine::TypeBuilder<NPLayout>& t) {
    t.Field("m_puzzleKey", &NPLayout::m_puzzleKey);
    t.Field("m_layoutKey", &NPLayout::m_layoutKey);
    t.Field("m_layoutObj", &NPLayout::m_layoutObj);
    t.Field("m_posObjs", &NPLayout::m_posObjs);
}

// Both registrations are undone in OnDestroy, so a handler added here needs its counterpart there.
void NPLayout::Start() {
    Utilities::DomainEvents::Register<&NPLayout::HandleLayoutUpdateEvent>(this);
    Utilities::DomainEvents::Register<&NPLayout::OnGameFlowInitComplete>(this);
}

void NPLayout::OnDestroy() {
    Utilities::DomainEvents::Unregister<&NPLayout::HandleLayoutUpdateEvent>(this);
    Utilities::DomainEvents::Unregister<&NPLayout::OnGameFlowInitComplete>(this);
}

// The puzzle state is read on this event and not in Start, so the first placement waits until the
// flow has been set up.
void NPLayout::OnGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&) {
    UpdateByPuzzleState(Puzzles::PuzzleManager::I()->GetState(m_puzzleKey));
}

void NPLayout::UpdateByPuzzleState(Puzzles::PuzzleState state) {
    // Recorded before the switch, so LastState also reports Skip and Unknown, which move nothing.
    m_lastState = state;
    switch (state) {
        case Puzzles::PuzzleState::After:
            DisplayAfter();
            break;
        case Puzzles::PuzzleState::Skip:
        case Puzzles::PuzzleState::Unknown:
            break;
        default:
            DisplayBefore();
            break;
    }
}

// Finds which position the object already sits under and anchors it there again. The object's
// parent does not change, but its local offset becomes zero and the other positions go off.
void NPLayout::DisplayBefore() {
    Engine::GameObject* obj = m_layoutObj.get();
    Engine::Transform* parent = obj ? obj->transform()->parent() : nullptr;
    for (const PosInfo& pos : m_posObjs)
        if (Engine::GameObject* p = pos.PosObj.get(); p && parent == p->transform()) {
            ChangeLayoutAnchor(m_layoutKey, pos.PosKey);
            return;
        }
    // A scene fault: the object stays where it is.
    Engine::Debug::LogWarning(
        "[NPLayout] " + m_layoutKey + ": the layout object is not under one of its positions", this);
}

void NPLayout::DisplayAfter() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    const Layout::LayoutInfo* info =
        branch && branch->Layout ? branch->Layout->GetInfo(m_layoutKey) : nullptr;
    // The first position with a correct item wins. If A holds only wrong items while B and C each
    // hold a correct one, the object goes to B. A missing branch, layout or entry falls through to
    // the warning.
    if (info)
        for (const Layout::LayoutPos& pos : info->Positions)
            for (const Layout::LayoutPosItem& item : pos.Items)
                if (item.IsCorrect) {
                    ChangeLayoutAnchor(m_layoutKey, pos.PosKey);
                    return;
                }
    Engine::Debug::LogWarning(
        "[NPLayout] " + m_layoutKey + ": no position holds a correct item; the object stays", this);
}

void NPLayout::ChangeLayoutAnchor(const std::string& layoutKey, const std::string& posKey) {
    // Layout events name their layout, and those meant for another one are dropped here.
    if (layoutKey != m_layoutKey) return;
    // Entries without an object are skipped. A posKey that matches no entry switches every
    // position off.
    for (const PosInfo& pos : m_posObjs) {
        Engine::GameObject* p = pos.PosObj.get();
        if (!p) continue;
        if (pos.PosKey == posKey) {
            p->SetActive(true);
            if (Engine::GameObject* obj = m_layoutObj.get()) {
                obj->transform()->SetParent(p->transform());
                // Set after SetParent because a local position is relative to the new parent. Zero
                // puts the object exactly on the anchor, whatever offset it had before.
                obj->transform()->SetLocalPosition(Engine::Vector3::zero());
            }
        } else {
            p->SetActive(false);
        }
    }
}

void NPLayout::HandleLayoutUpdateEvent(const std::shared_ptr<Puzzles::LayoutEvents>& e) {
    if (e) ChangeLayoutAnchor(e->LayoutKey, e->PosKey);
}

}  // namespace Tarn
