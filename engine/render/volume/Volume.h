#pragma once
// A post-processing volume: a profile of effects that applies to every camera whose volume layer
// mask holds the volume's layer. Only global volumes exist (no shapes): where volumes override
// the same parameter, the one with the highest priority wins (the later enabled on a tie).
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/volume/VolumeProfile.h"

namespace Engine {

class Volume : public MonoBehaviour {
public:
    bool isGlobal = true;
    float priority = 0;
    // The profile this volume reads; shared with whoever else names the same asset, so code that
    // overrides a value through it reaches every volume of that profile.
    std::shared_ptr<VolumeProfile> profile;

    std::shared_ptr<VolumeProfile> sharedProfile() const { return profile; }
    bool HasInstantiatedProfile() const { return profile != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Volume>& t);
};

inline const RegisterComponent<Volume> kVolumeComponent;

}  // namespace Engine
