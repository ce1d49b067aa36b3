#pragma once
// The effect of type T in a volume's current profile; throws `message` when the volume, its
// profile or the effect is missing (the effect controllers' shared lookup).
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/render/volume/Volume.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

template <class T>
T& VolumeEffect(const Engine::Ref<Engine::Volume>& volume, const char* message) {
    const Engine::Volume* v = volume.get();
    T* effect = v && v->profile ? v->profile->Get<T>() : nullptr;
    if (!effect) throw Engine::InvalidOperationException(message);
    return *effect;
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
