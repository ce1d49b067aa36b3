/*
 * Collects the positions below the puzzle's root, opens them while the puzzle is current and
 * compares them with the branch's layout table. A placement or item change arrives through
 * OnSlotUpdate in CheckSlots, which refreshes every live position's IsCorrect and ends the puzzle
 * if both the target groups and the base condition pass. The state methods walk the list that Init
 * rebuilds, and they skip positions that no longer exist.
 */
#include "game/Puzzles/Layout/PuzzleLayoutInteraction.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Layout/LayoutSetting.h"
#include "game/Puzzles/Layout/LayoutObject.h"
#include "game/Puzzles/Layout/LayoutPosition.h"
#include "game/Puzzles/PuzzleContentException.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Puzzles {

namespace {
// Authored active below the root: the puzzle itself is still hidden when its positions are read.
bool ActiveBelow(const Engine::GameObject* go, const Engine::GameObject* root) {
    // Tests the object and its parents up to, but not including, root. With root > A > B and A
    // switched off, B is rejected although its own flag is on.
    for (; go && go != root;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (!go->activeSelf()) return false;
    return true;
}
}  // namespace

void PuzzleLayoutInteraction::Init() {
    PuzzleMultiItemInteraction::Init();
    // Emptied first so that a repeated Init does not list a position twice.
    m_layoutSlots.clear();
    for (LayoutPosition* position : gameObject()->GetComponentsInChildren<LayoutPosition>(true))
        if (ActiveBelow(position->gameObject(), gameObject())) m_layoutSlots.emplace_back(position);
    for (auto& slot : m_layoutSlots)
        if (LayoutPosition* position = slot.get()) position->Init();
}

void PuzzleLayoutInteraction::BeforePuzzle() {
    PuzzleMultiItemInteraction::BeforePuzzle();
    DisableAllSlots();
}

void PuzzleLayoutInteraction::CurrentPuzzle() {
    PuzzleMultiItemInteraction::CurrentPuzzle();
    // The callbacks stored in the positions hold this reference rather than a bare pointer, so a
    // call that comes after the puzzle is gone does nothing.
    Engine::Ref<PuzzleLayoutInteraction> self(this);
    for (auto& slot : m_layoutSlots) {
        LayoutPosition* position = slot.get();
        if (!position) continue;
        // Running Init again undoes an earlier Shutdown: the object standing here becomes
        // draggable and the collider matches whether the position is free.
        position->Init();
        position->OnSlotUpdate = [self] {
            if (PuzzleLayoutInteraction* puzzle = self.get()) puzzle->CheckSlots();
        };
    }
    // Position Init reset each IsCorrect, so the flags are worked out again here. This does not
    // test the pass condition; CheckSlots does that after a change.
    UpdateLayoutState();
}

void PuzzleLayoutInteraction::AfterPuzzle() {
    PuzzleMultiItemInteraction::AfterPuzzle();
    DisableAllSlots();
}

void PuzzleLayoutInteraction::CheckSlots() {
    // The refresh has to come first, because IsLayoutAllCorrect only reads the stored flags.
    UpdateLayoutState();
    if (!IsPassPuzzleCondition()) return;
    DisableAllSlots();
    PuzzleEnd();
}

// Every way to the solution closes the positions, also the item drop that completes the base's
// condition last.
void PuzzleLayoutInteraction::Complete() {
    DisableAllSlots();
    PuzzleMultiItemInteraction::Complete();
}

void PuzzleLayoutInteraction::OnPend() {
    PuzzleMultiItemInteraction::OnPend();
    // Puts each object back on its position and reads its key again.
    for (auto& slot : m_layoutSlots)
        if (LayoutPosition* position = slot.get()) position->UpdateSlot();
}

void PuzzleLayoutInteraction::PuzzleComplete() {
    DisableAllSlots();
    PuzzleEnd();
}

void PuzzleLayoutInteraction::DisableAllSlots() {
    for (auto& slot : m_layoutSlots)
        if (LayoutPosition* position = slot.get()) position->Shutdown();
}

void PuzzleLayoutInteraction::UpdateLayoutState() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    // With no branch or no table, the lookup below gives null and the first live position throws.
    Layout::LayoutSetting* table = branch ? branch->Layout.get() : nullptr;
    for (auto& slot : m_layoutSlots) {
        LayoutPosition* position = slot.get();
        if (!position) continue;
        PosInfo& info = position->Info;
        const Layout::LayoutInfo* layout = table ? table->GetInfo(info.LayoutKey) : nullptr;
        if (!layout)
            throw PuzzleContentException("PuzzleLayoutInteraction.UpdateLayoutState: no layout \"" +
                                         info.LayoutKey + "\" in the layout table");
        auto pos = std::find_if(layout->Positions.begin(), layout->Positions.end(),
                                [&](const Layout::LayoutPos& p) { return p.PosKey == info.PosKey; });
        if (pos == layout->Positions.end())
            throw PuzzleContentException("PuzzleLayoutInteraction.UpdateLayoutState: layout \"" +
                                         info.LayoutKey + "\" has no position \"" + info.PosKey + "\"");
        // A position may accept several items, and one entry marked correct with the current key
        // is enough. A listed item not marked correct leaves the flag false.
        info.IsCorrect =
            std::any_of(pos->Items.begin(), pos->Items.end(), [&](const Layout::LayoutPosItem& item) {
                return item.IsCorrect && item.ItemKey == info.CurrentPosItemKey;
            });
    }
}

bool PuzzleLayoutInteraction::IsLayoutAllCorrect() const {
    std::map<std::string, bool> groups;
    for (const auto& slot : m_layoutSlots) {
        const LayoutPosition* position = slot.get();
        if (!position) continue;
        // A new group starts as false, and one correct position makes it true. If group "a" has
        // false and true while "b" has only false, "a" passes, "b" does not, and the result is
        // false. With no live positions the map is empty and the result is true.
        groups[position->Info.Target] |= position->Info.IsCorrect;
    }
    return std::all_of(groups.begin(), groups.end(), [](const auto& group) { return group.second; });
}

bool PuzzleLayoutInteraction::IsPassPuzzleCondition() const {
    return IsLayoutAllCorrect() && PuzzleMultiItemInteraction::IsPassPuzzleCondition();
}

void PuzzleLayoutInteraction::PosInfo::Reflect(Engine::TypeBuilder<PosInfo>& t) {
    t.Field("LayoutKey", &PosInfo::LayoutKey);
    t.Field("Target", &PosInfo::Target);
    t.Field("PosKey", &PosInfo::PosKey);
    t.Field("IsCorrect", &PosInfo::IsCorrect);
    t.Field("CurrentPosItemKey", &PosInfo::CurrentPosItemKey);
}

void PuzzleLayoutInteraction::Reflect(Engine::TypeBuilder<PuzzleLayoutInteraction>& t) {
    t.Base<PuzzleMultiItemInteraction>();
    t.Attribute(PuzzleSkipAttribute{
        {PuzzleSkipAttribute::Op("PuzzleComplete", &PuzzleLayoutInteraction::PuzzleComplete)}});
    t.Field("m_layoutSlots", &PuzzleLayoutInteraction::m_layoutSlots);
}

// The layout puzzle's parts are named only by content; they register here.
namespace {
const Engine::RegisterComponent<PuzzleLayoutInteraction> kPuzzleLayoutInteractionComponent;
const Engine::RegisterComponent<LayoutPosition> kLayoutPositionComponent;
const Engine::RegisterComponent<LayoutObject> kLayoutObjectComponent;
}  // namespace

}  // namespace Tarn::Puzzles
