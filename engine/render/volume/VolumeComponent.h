#pragma once
// One post-processing effect (a volume setting) with its parameters. Profiles list effects as
// inline objects by type ({"$type": "FilmGrain", "intensity": {...}}); each type is registered
// like any other settings type, and a camera's stack holds one resolved instance of each.
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/volume/VolumeParameter.h"

namespace Engine {

class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;

    // An inactive effect in a profile contributes nothing to the stacks.
    bool active = true;

    // The effect's parameters in declaration order; the same order for every instance of a type.
    std::vector<VolumeParameterBase*> parameters();
    std::vector<const VolumeParameterBase*> parameters() const;
    // Marks every parameter overridden or not.
    void SetAllOverridesTo(bool state);

    // Whether a resolved effect has anything to do.
    virtual bool IsActive() const { return active; }
    virtual bool IsTileCompatible() const { return true; }

    static void Reflect(TypeBuilder<VolumeComponent>& t);

protected:
    virtual void ListParameters(std::vector<VolumeParameterBase*>& out) = 0;
};

}  // namespace Engine
