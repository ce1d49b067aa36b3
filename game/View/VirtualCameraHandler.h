#pragma once
// Puts a view camera and a virtual camera on complementary layers, so the view camera shows
// (and follows) the bound virtual camera and not its partner.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/View/VirtualCameraSettings.h"

namespace Engine {
class VirtualCamera;
}

namespace Tarn {

class View;
class ViewCamera;

// SetMain/SetSub for a view without a binding.
class VCamBindingNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class VirtualCameraHandler {
public:
    // The views are not used. A second binding of a view logs an error; the first one stays.
    VirtualCameraHandler(const std::vector<std::shared_ptr<View>>& views,
                         std::shared_ptr<VirtualCameraSettings> settings);

    // The view camera sees base + main but not sub; the virtual camera (when given) goes on main;
    // " Main" is appended to the camera object's name.
    void SetMain(const View* target, ViewCamera* viewCamera, Engine::VirtualCamera* virtualCamera);
    // The mirror image on the sub layer; " Sub" is appended.
    void SetSub(const View* target, ViewCamera* viewCamera, Engine::VirtualCamera* virtualCamera);

    // (base | 1 << include) & ~(1 << exclude) on unsigned 32-bit masks, shifts modulo 32.
    static int32_t CalLayerMask(int32_t baseMask, int32_t include, int32_t exclude);
    static void SetVirtualCameraLayer(Engine::VirtualCamera* virtualCamera, int32_t layer);
    static void SetConstructCameraLayerMask(ViewCamera* viewCamera, int32_t mask);

    // The binding of a view; throws VCamBindingNotFoundException.
    const VCamBinding& GetBinding(const View* target) const;

private:
    std::shared_ptr<VirtualCameraSettings> m_vcamSetting;
    std::unordered_map<std::string, VCamBinding> m_bindingDict;  // by view name (view equality)
};

}  // namespace Tarn
