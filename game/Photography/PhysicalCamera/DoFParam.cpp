/*
 * Registers the two depth-of-field tuning numbers with reflection, under keys spelled exactly like
 * the members, focalLengthMultipier included.
 */
#include "game/Photography/PhysicalCamera/DoFParam.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void DoFParam::Reflect(Engine::TypeBuilder<DoFParam>& t) {
    t.Field("focalLengthOffset", &DoFParam::focalLengthOffset);
    t.Field("focalLengthMultipier", &DoFParam::focalLengthMultipier);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
