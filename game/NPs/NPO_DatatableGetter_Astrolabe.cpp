/*
 * Turns rings and picks one result object from rows of the shared data table. Awake builds the
 * key-to-ring map on which everything else relies; enabling re-reads the rows and subscribes to
 * two events. A row event turns the matching ring and then re-evaluates the results, while a
 * puzzle event re-evaluates the results alone. Ring angles are derived from the rows each time,
 * never accumulated, so a repeated refresh is harmless.
 */
#include "game/NPs/NPO_DatatableGetter_Astrolabe.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_Astrolabe> kAstrolabeComponent;
}

void NPO_DatatableGetter_Astrolabe::Awake() {
    // The map holds copies, so a later change to m_targets does not reach the rings.
    for (const auto& target : m_targets)
        if (!m_mapping.emplace(target.Key, target).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            target.Key);
}

void NPO_DatatableGetter_Astrolabe::OnEnable() {
    // Row events are not received while disabled, so the rings are caught up from the table here
    // before listening begins.
    for (const auto& [key, target] : m_mapping) RefreshValue(key);
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_Astrolabe::OnDatatableEvent>(this);
    Utilities::DomainEvents::Register<&NPO_DatatableGetter_Astrolabe::OnActionEvent>(this);
}

void NPO_DatatableGetter_Astrolabe::OnDisable() {
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_Astrolabe::OnDatatableEvent>(this);
    Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_Astrolabe::OnActionEvent>(this);
}

void NPO_DatatableGetter_Astrolabe::RefreshValue(const std::string& key) {
    auto it = m_mapping.find(key);
    if (it == m_mapping.end()) return;
    auto row = Datatable::DatatableManager::I()->GetValue(key);
    Engine::Transform* ring = it->second.Obj.get();
    // Without a row or a live ring object the last rotation stays.
    if (!row || !ring) return;
    const AstrolabeTarget& target = it->second;
    // Rotation is the base and only z varies: with UnitAngle 30, base z 10 and a row value of 4, z
    // becomes (4 - 1) * 30 + 10 = 100.
    ring->SetLocalEulerAngles(
        {target.Rotation.x, target.Rotation.y, (row->FloatValue - 1) * target.UnitAngle + target.Rotation.z});
}

bool NPO_DatatableGetter_Astrolabe::Holds(const AstrolabeResult& result) const {
    // An empty key sets no condition.
    if (!result.EnterFlagKey.empty() && !Flag::FlagManager::I()->IsTrue(result.EnterFlagKey)) return false;
    // A puzzle already in state After rules the result out; an empty key, or no puzzle manager,
    // sets no limit.
    if (!result.ExistPuzzleKey.empty()) {
        auto* puzzles = Puzzles::PuzzleManager::I();
        if (puzzles && puzzles->GetState(result.ExistPuzzleKey) == Puzzles::PuzzleState::After) return false;
    }
    auto* table = Datatable::DatatableManager::I();
    for (const auto& answer : result.Answers) {
        auto row = table->GetValue(answer.Key);
        // Each answer must match its row exactly, with no tolerance, and a missing row fails the
        // result. An empty answer list passes.
        if (!row || row->FloatValue != answer.Value) return false;
    }
    return true;
}

void NPO_DatatableGetter_Astrolabe::CheckAnswer() {
    // Hiding is a separate full pass because two results may name the same object; hiding inside
    // the loop below could switch off what was just shown.
    for (const auto& result : m_answers)
        if (auto* obj = result.Obj.get()) obj->SetActive(false);
    for (const auto& result : m_answers) {
        if (!Holds(result)) continue;
        if (auto* obj = result.Obj.get()) obj->SetActive(true);
        // List order is priority: when several results hold, the earliest wins, even if its object
        // is gone and nothing is shown.
        return;
    }
}

void NPO_DatatableGetter_Astrolabe::OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e) {
    // Rows that drive no ring here are ignored.
    if (!e || !e->Info || !m_mapping.contains(e->Info->Key)) return;
    RefreshValue(e->Info->Key);
    CheckAnswer();
}

void NPO_DatatableGetter_Astrolabe::OnActionEvent(const std::shared_ptr<Common::ActionEvent>& e) {
    if (e && e->Type == Common::ActionType::Puzzle) CheckAnswer();
}

void AstrolabeTarget::Reflect(Engine::TypeBuilder<AstrolabeTarget>& t) {
    t.Field("Key", &AstrolabeTarget::Key);
    t.Field("Obj", &AstrolabeTarget::Obj);
    t.Field("Rotation", &AstrolabeTarget::Rotation);
    t.Field("UnitAngle", &AstrolabeTarget::UnitAngle);
}

void AstrolabeAnswer::Reflect(Engine::TypeBuilder<AstrolabeAnswer>& t) {
    t.Field("Key", &AstrolabeAnswer::Key);
    t.Field("Value", &AstrolabeAnswer::Value);
}

void AstrolabeResult::Reflect(Engine::TypeBuilder<AstrolabeResult>& t) {
    t.Field("EnterFlagKey", &AstrolabeResult::EnterFlagKey);
    t.Field("ExistPuzzleKey", &AstrolabeResult::ExistPuzzleKey);
    t.Field("Obj", &AstrolabeResult::Obj);
    t.Field("Answers", &AstrolabeResult::Answers);
}

// m_mapping is not listed because Awake derives it from m_targets.
void NPO_DatatableGetter_Astrolabe::Reflect(Engine::TypeBuilder<NPO_DatatableGetter_Astrolabe>& t) {
    t.Field("m_targets", &NPO_DatatableGetter_Astrolabe::m_targets);
    t.Field("m_answers", &NPO_DatatableGetter_Astrolabe::m_answers);
}

}  // namespace Tarn::NPs
