#pragma once
// The volumes in play and the stack of the camera being drawn. The pipeline updates the stack
// for each camera before its passes run; code that wants a camera's values without drawing calls
// Update(camera) itself.
#include <memory>
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/volume/VolumeStack.h"

namespace Engine {

class Camera;
class Volume;

class VolumeManager {
public:
    // The stack of the camera updated last.
    static VolumeStack& stack();
    // Resolves the stack for what `camera` sees (its volume layer mask).
    static void Update(const Camera& camera);
    // Resolves the stack over the enabled global volumes on layers in `layerMask`.
    static void Update(int layerMask);
    // Enabled volumes, in the order they were enabled.
    static const std::vector<Volume*>& volumes() { return s_volumes; }

    static void Register(Volume* volume);
    static void Unregister(Volume* volume);

private:
    static inline std::vector<Volume*> s_volumes;
    static inline std::unique_ptr<VolumeStack> s_stack;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_volumes.clear();
        s_stack.reset();
    });
};

}  // namespace Engine
