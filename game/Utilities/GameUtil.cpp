#include "game/Utilities/GameUtil.h"

#include "engine/reflection/Registration.h"
#include "game/Utilities/InfoDrawer.h"

namespace Tarn::GameUtil {

void ResetLocalPosition(Engine::Transform* t) {
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
    t->SetLocalRotation(Engine::Quaternion::identity());
}

}  // namespace Tarn::GameUtil

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Tarn::InfoDrawer>;
