/*
 * Keeps two cameras of one view apart by layers, so that each sees its own virtual camera and not
 * the other's. The constructor indexes the bindings by view name; SetMain and SetSub look one up,
 * compute a culling mask and apply layer and mask. The two differ in which of the binding's layers
 * is included and which is excluded.
 */
#include "game/View/VirtualCameraHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/View/View.h"
#include "game/View/ViewCamera.h"

namespace Tarn {

VirtualCameraHandler::VirtualCameraHandler(const std::vector<std::shared_ptr<View>>& /*views*/,
                                           std::shared_ptr<VirtualCameraSettings> settings)
    : m_vcamSetting(std::move(settings)) {
    // The dictionary then stays empty, so SetMain and SetSub throw for any view.
    if (!m_vcamSetting) return;
    for (const VCamBinding& binding : m_vcamSetting->bindings) {
        if (!binding.view) {
            Engine::Debug::LogError("VirtualCameraSettings: a binding without a view is skipped");
            continue;
        }
        // A duplicate would otherwise stop the start-up; the first binding stays.
        if (!m_bindingDict.emplace(binding.view->name(), binding).second)
            Engine::Debug::LogError(Engine::Format(
                "VirtualCameraSettings: a second binding for view {0} is ignored; the first one is kept",
                binding.view->name()));
    }
}

const VCamBinding& VirtualCameraHandler::GetBinding(const View* target) const {
    // Looked up by name, so any view equal to the bound one finds the binding. A null target is
    // treated as not found and throws as well.
    auto it = target ? m_bindingDict.find(target->name()) : m_bindingDict.end();
    if (it == m_bindingDict.end())
        throw VCamBindingNotFoundException("No virtual camera binding for view " + ViewName(target));
    return it->second;
}

// Adds one layer's bit and then removes another's. Base mask 17 (bits 0 and 4) with include 3 and
// exclude 4 gives (17 | 8) & ~16 = 9. The removal comes last, so when both layers are the same the
// bit ends up cleared.
int32_t VirtualCameraHandler::CalLayerMask(int32_t baseMask, int32_t include, int32_t exclude) {
    // The & 31 keeps the shift within 0 to 31, as shifting a 32-bit value by 32 or more is
    // undefined; layer 32 thus wraps to bit 0. Unsigned arithmetic lets bit 31 be used like the
    // others.
    const uint32_t in = 1u << (static_cast<uint32_t>(include) & 31u);
    const uint32_t out = 1u << (static_cast<uint32_t>(exclude) & 31u);
    return static_cast<int32_t>((static_cast<uint32_t>(baseMask) | in) & ~out);
}

void VirtualCameraHandler::SetVirtualCameraLayer(Engine::VirtualCamera* virtualCamera, int32_t layer) {
    if (virtualCamera) virtualCamera->gameObject()->SetLayer(layer);
}

void VirtualCameraHandler::SetConstructCameraLayerMask(ViewCamera* viewCamera, int32_t mask) {
    if (!viewCamera) return;
    if (Engine::Camera* camera = viewCamera->Camera()) camera->SetCullingMask(mask);
}

void VirtualCameraHandler::SetMain(const View* target, ViewCamera* viewCamera,
                                   Engine::VirtualCamera* virtualCamera) {
    // Comes first because it may throw: a view without a binding leaves the layer, mask and name
    // unchanged. After that a null camera or virtual camera just skips its own part.
    const VCamBinding& b = GetBinding(target);
    const int32_t mask = CalLayerMask(b.baseMask, b.main, b.sub);
    SetVirtualCameraLayer(virtualCamera, b.main);
    SetConstructCameraLayerMask(viewCamera, mask);
    if (viewCamera) viewCamera->gameObject()->SetName(viewCamera->gameObject()->name() + " Main");
}

void VirtualCameraHandler::SetSub(const View* target, ViewCamera* viewCamera,
                                  Engine::VirtualCamera* virtualCamera) {
    const VCamBinding& b = GetBinding(target);
    // The layers trade places compared with SetMain. With base mask 17, main 3 and sub 4, this
    // camera gets (17 | 16) & ~8 = 17, where the main one gets 9.
    const int32_t mask = CalLayerMask(b.baseMask, b.sub, b.main);
    SetVirtualCameraLayer(virtualCamera, b.sub);
    SetConstructCameraLayerMask(viewCamera, mask);
    if (viewCamera) viewCamera->gameObject()->SetName(viewCamera->gameObject()->name() + " Sub");
}

void VCamBinding::Reflect(Engine::TypeBuilder<VCamBinding>& t) {
    t.Field("view", &VCamBinding::view);
    t.Field("main", &VCamBinding::main);
    t.Field("sub", &VCamBinding::sub);
    t.Field("baseMask", &VCamBinding::baseMask);
}

void VirtualCameraSettings::Reflect(Engine::TypeBuilder<VirtualCameraSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("bindings", &VirtualCameraSettings::bindings);
}

namespace {
const Engine::AutoRegister<VirtualCameraSettings> kVirtualCameraSettingsType;
}

}  // namespace Tarn
