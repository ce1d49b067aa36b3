#pragma once
// A panorama scene overrides the exposure; the record is the scene's own.
#include <memory>

#include "game/Photography/ExposureParam.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

struct SceneExposureOverrideEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<ExposureParam> param{};
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
