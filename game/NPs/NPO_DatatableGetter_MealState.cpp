/*
 * Registers the meal-state component with the engine and exposes two inherited fields, m_keyStatus
 * and m_pairs, to reflection; its behaviour comes from the NPO_DatatableGetter_Enum base.
 */
#include "game/NPs/NPO_DatatableGetter_MealState.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::NPs {

namespace {
const Engine::RegisterComponent<NPO_DatatableGetter_MealState> kMealStateComponent;
}

void NPO_DatatableGetter_MealState::Reflect(Engine::TypeBuilder<NPO_DatatableGetter_MealState>& t) {
    t.Field("m_keyStatus", &NPO_DatatableGetter_MealState::m_keyStatus);
    t.Field("m_pairs", &NPO_DatatableGetter_MealState::m_pairs);
}

}  // namespace Tarn::NPs
