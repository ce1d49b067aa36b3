#pragma once
// A dish in the panorama showing how far it has been eaten.
#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/NPO_DatatableGetter_Enum.h"
#include "game/Puzzles/EatMeal/MealState.h"

namespace Tarn::NPs {

class NPO_DatatableGetter_MealState : public NPO_DatatableGetter_Enum<Puzzles::MealState> {
public:
    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_MealState>& t);
};

}  // namespace Tarn::NPs
