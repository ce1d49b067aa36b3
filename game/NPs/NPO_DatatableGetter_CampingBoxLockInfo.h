#pragma once
// One stop of the camping box's switch in the panorama: the switch value and where it sits.
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::NPs {

struct NPO_DatatableGetter_CampingBoxLockInfo {
    int Answer = 0;
    Engine::Vector3 Position;

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_CampingBoxLockInfo>& t);
};

}  // namespace Tarn::NPs
