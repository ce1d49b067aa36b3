/*
 * Connects the dishes and slots of the scene to a model that holds the stacks and judges moves.
 * Init builds the model from the content, then fills the lookup maps, subscribes to the dishes and
 * places them as the model says. A drop arrives in SwitchSlot, which asks the model and either
 * returns the dish or commits the move, after which draggable dishes and the item's reachability
 * are worked out again from the stacks. Leaving the puzzle by any of its exits releases held
 * dishes through the same event.
 */
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerDish.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerGamepad.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerSlot.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"

namespace Tarn::Puzzles {

namespace {
constexpr const char* kHintRow = "Gamepad_Puzzle_hanoiTowerFin";

std::string Name(HanoiTowerSlotPos pos) {
    return std::string(Engine::EnumToString(pos));
}
std::string Name(HanoiTowerDishTarget dish) {
    return std::string(Engine::EnumToString(dish));
}
}  // namespace

void HanoiTowerController::Init() {
    PuzzleItemInteraction::Init();
    std::vector<HanoiTowerSlotPos> slots;
    // An empty entry is passed on as Unknown instead of being dropped, so Build sees it. Repeated
    // names also stay in these lists, whereas the priorities map keeps just the last value for a
    // name.
    for (const auto& ref : m_slots) slots.push_back(ref ? ref->Pos : HanoiTowerSlotPos::Unknown);
    std::vector<HanoiTowerDishTarget> dishes;
    std::map<HanoiTowerDishTarget, int> priorities;
    for (const auto& ref : m_dishs) {
        dishes.push_back(ref ? ref->Target : HanoiTowerDishTarget::Unknown);
        if (ref) priorities[ref->Target] = ref->Priority;
    }
    std::string error;
    // The hint row is looked up only after a successful Build, so its message cannot replace
    // Build's own. Refusal is decided by the error text, so Build has to fill it whenever it
    // returns false.
    if (!m_model.Build(slots, priorities, dishes, m_gimmick, error)) {
    } else if (!Datatable::DatatableManager::I()->GetValue(kHintRow)) {
        error = std::string("no puzzle-state row ") + kHintRow;
    }
    if (!error.empty()) {
        Engine::Debug::LogError("[Hanoi] " + Key() + " refused: " + error, this);
        m_inert = true;
        for (const auto& ref : m_dishs)
            if (HanoiTowerDish* dish = ref.get()) dish->SetIsDraggableObject(false);
        if (Engine::Collider2D* item = m_itemCollider.get()) item->SetEnabled(false);
        return;
    }
    // These loops use the references unchecked and so rely on Build having refused empty entries.
    // They must run before the stacks are placed, which looks up both maps.
    for (const auto& ref : m_slots) m_slotPool[ref->Pos] = ref;
    for (const auto& ref : m_dishs) {
        HanoiTowerDish* dish = ref.get();
        dish->SwitchSlotEvent.Add(
            Engine::Callback<HanoiTowerDish*, HanoiTowerSlotPos,
                             HanoiTowerSlotPos>::Bind<&HanoiTowerController::SwitchSlot>(this));
        dish->BeginDragEvent.Add(
            Engine::Callback<HanoiTowerDish*>::Bind<&HanoiTowerController::BeginDrag>(this));
        m_dishPool[dish->Target] = ref;
    }
    for (const auto& [pos, stack] : m_model.Stacks()) {
        HanoiTowerSlot* slot = m_slotPool[pos].get();
        for (HanoiTowerDishTarget target : stack) {
            HanoiTowerDish* dish = m_dishPool[target].get();
            // Both sides are told: the slot takes the dish, and the dish records the slot as its
            // starting point for the next drag.
            slot->MoveDish(dish);
            dish->MoveDish(slot);
        }
    }
    UpdateColliders();
    if (Engine::Collider2D* item = m_itemCollider.get()) item->SetEnabled(false);
    if (Engine::Collider2D* item = m_itemCollider.get())
        if (auto* image = item->GetComponent<Engine::Image>()) image->SetRaycastTarget(false);
}

void HanoiTowerController::UpdateColliders() {
    // Only the top dish of a stack can be picked up, so this has to run after each change to the
    // model.
    for (const auto& [target, ref] : m_dishPool)
        if (HanoiTowerDish* dish = ref.get()) dish->SetIsDraggableObject(m_model.IsTop(target));
}

void HanoiTowerController::BeginDrag(HanoiTowerDish* dish) {
    if (Engine::Transform* root = m_rootDragging.get()) dish->transform()->SetParent(root, true);
}

void HanoiTowerController::SwitchSlot(HanoiTowerDish* dish, HanoiTowerSlotPos from, HanoiTowerSlotPos to) {
    if (m_inert || !dish) return;
    const HanoiTowerModel::Refusal refusal = m_model.Check(dish->Target, from, to);
    if (refusal != HanoiTowerModel::Refusal::None) {
        // The contains test keeps operator[] from adding an empty entry when the dish came from
        // Unknown.
        if (HanoiTowerSlot* back = m_slotPool.contains(from) ? m_slotPool[from].get() : nullptr)
            back->MoveDish(dish);
        // The slot takes the dish back first, because MoveResult(false) restores a sibling index
        // saved before BeginDrag moved the dish under m_rootDragging.
        dish->MoveResult(false);
        // A dish let go on its own slot or over no slot goes back without a log line.
        if (from != to && to != HanoiTowerSlotPos::Unknown)
            Engine::Debug::Log("[Hanoi] " + Name(dish->Target) + " refused " + Name(from) + " -> " +
                               Name(to));
        return;
    }
    // The model moves first because UpdateColliders and UpdateItemCollider read it. If the top
    // dish leaves a stack of two, the one below becomes draggable and the moved one takes the top
    // of its new stack.
    m_model.Move(dish->Target, from, to);
    m_slotPool[to]->MoveDish(dish);
    UpdateColliders();
    dish->MoveResult(true);
    Engine::Debug::Log("[Hanoi] " + Name(dish->Target) + " " + Name(from) + " -> " + Name(to));
    UpdateItemCollider(true);
    // The hint row named for this puzzle.
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Puzzle_hanoiTowerFin, true);
}

void HanoiTowerController::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    // The item target may carry the covered collider: the stacks decide, not the entry.
    UpdateItemCollider(false);
}

void HanoiTowerController::UpdateItemCollider(bool report) {
    Engine::Collider2D* item = m_itemCollider.get();
    if (!item || m_inert) return;
    const bool reachable = m_model.IsEmpty(HanoiTowerSlotPos::Left);
    // The comparison needs the collider's old state, so it comes before SetEnabled; a move that
    // leaves the item as it was logs nothing.
    if (report && item->enabled() != reachable)
        Engine::Debug::Log(std::string("[Hanoi] item ") + (reachable ? "uncovered" : "covered"));
    item->SetEnabled(reachable);
    if (auto* image = item->GetComponent<Engine::Image>()) image->SetRaycastTarget(reachable);
}

void HanoiTowerController::ReleaseDrags() {
    // CancelDrag acts only on a held dish and reports a drop onto its own slot, which brings it
    // back through SwitchSlot. It does not unmute the gamepad, so that is done here, whether or
    // not a dish was held.
    for (const auto& ref : m_dishs)
        if (HanoiTowerDish* dish = ref.get()) dish->CancelDrag();
    HanoiTowerGamepad::SetMuted(false);
}

void HanoiTowerController::OnPend() {
    PuzzleItemInteraction::OnPend();
    ReleaseDrags();
}

Engine::Task<void> HanoiTowerController::OnBackStart() {
    // Dishes are released before the base is awaited, so none is still held if the base suspends.
    ReleaseDrags();
    co_await PuzzleItemInteraction::OnBackStart();
}

void HanoiTowerController::OnDisable() {
    ReleaseDrags();
    PuzzleItemInteraction::OnDisable();
}

void HanoiTowerController::Reflect(Engine::TypeBuilder<HanoiTowerController>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_rootDragging", &HanoiTowerController::m_rootDragging);
    t.Field("m_itemCollider", &HanoiTowerController::m_itemCollider);
    t.Field("m_slots", &HanoiTowerController::m_slots);
    t.Field("m_dishs", &HanoiTowerController::m_dishs);
    t.Field("m_gimmick", &HanoiTowerController::m_gimmick);
}

// The tower's parts are named only by content; they register here.
namespace {
const Engine::RegisterComponent<HanoiTowerController> kHanoiTowerControllerComponent;
const Engine::RegisterComponent<HanoiTowerSlot> kHanoiTowerSlotComponent;
const Engine::RegisterComponent<HanoiTowerDish> kHanoiTowerDishComponent;
}  // namespace

}  // namespace Tarn::Puzzles
