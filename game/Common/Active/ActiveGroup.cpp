/*
 * Shows or hides one look through its object's own active flag; it has no fields to reflect, so
 * Reflect stays empty.
 */
#include "game/Common/Active/ActiveGroup.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Common {

namespace {
const Engine::RegisterComponent<ActiveGroup> kActiveGroupComponent;
}

void ActiveGroup::Show(bool isShow) {
    if (gameObject()->activeSelf() != isShow) gameObject()->SetActive(isShow);
}

void ActiveGroup::Reflect(Engine::TypeBuilder<ActiveGroup>&) {}

}  // namespace Tarn::Common
