#pragma once
// The render layers of each view's camera pair: a virtual camera bound as main goes on `main`,
// as sub on `sub`; the view camera sees its base mask plus the bound layer.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {

class View;

struct VCamBinding {
    std::shared_ptr<View> view;
    int32_t main = 0;
    int32_t sub = 0;
    int32_t baseMask = 0;

    static void Reflect(Engine::TypeBuilder<VCamBinding>& t);
};

class VirtualCameraSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VirtualCameraSettings"; }

    std::vector<VCamBinding> bindings;

    static void Reflect(Engine::TypeBuilder<VirtualCameraSettings>& t);
};

}  // namespace Tarn
