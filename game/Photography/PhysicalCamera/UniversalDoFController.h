#pragma once
#include "engine/core/Ref.h"
#include "game/Photography/PhysicalCamera/DoFParam.h"
#include "game/Photography/PhysicalCamera/IDepthOfFieldController.h"

namespace Engine {
class Volume;
}

namespace Tarn::PhotographySystem::PhysicalCamera {

// Overrides the profile's depth of field: focus distance, focalLengthOffset + multiplier × focal
// length, and the f-number. Throws when the profile has no depth of field.
class UniversalDoFController : public IDepthOfFieldController {
public:
    UniversalDoFController(Engine::Ref<Engine::Volume> volume, DoFParam& param)
        : m_effectingVolume(std::move(volume)), m_dofParam(param) {}
    void SetParam(float focusDistance, float focalLength, float aperture) override;

private:
    Engine::Ref<Engine::Volume> m_effectingVolume;
    DoFParam& m_dofParam;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
