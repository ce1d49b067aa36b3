#pragma once
// Tuning of the depth-of-field effect: it is given focalLengthOffset + focalLengthMultipier ×
// the camera's focal length. The effect controllers keep references to these very records.
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class DoFParam {
public:
    float focalLengthOffset = 100;
    float focalLengthMultipier = 1;

    static void Reflect(Engine::TypeBuilder<DoFParam>& t);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
