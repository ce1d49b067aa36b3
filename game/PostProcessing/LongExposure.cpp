/*
 * Registers the long-exposure setting and hands its single parameter to the volume system, by name
 * in Reflect and by address in ListParameters.
 */
#include "game/PostProcessing/LongExposure.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<LongExposure>;

void LongExposure::Reflect(Engine::TypeBuilder<LongExposure>& t) {
    t.Base<Engine::VolumeComponent>();
    t.Field("exposureStrength", &LongExposure::exposureStrength);
}

void LongExposure::ListParameters(std::vector<Engine::VolumeParameterBase*>& out) {
    out.push_back(&exposureStrength);
}
