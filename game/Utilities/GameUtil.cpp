#include "game/Utilities/GameUtil.h"

namespace Tarn::GameUtil {

void ResetLocalPosition(Engine::Transform* t) {
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
    t->SetLocalRotation(Engine::Quaternion::identity());
}

}  // namespace Tarn::GameUtil
