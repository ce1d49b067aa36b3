/*
 * Keeps enabled virtual cameras in one shared list and, from a world hook, copies the winning pose
 * onto real cameras. Enabling installs the hook on first need and appends to the list; Driving
 * scans that list for one camera, and DriveCameras applies the answer.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"

namespace Engine {

void VirtualCamera::OnEnable() {
    Install();
    // Removing this entry before appending avoids duplicates and moves a re-enabled camera to the
    // end, which the tie rule relies on. Expired references go too.
    std::erase_if(s_enabled, [this](const Ref<VirtualCamera>& v) { return !v || v.get() == this; });
    s_enabled.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(s_enabled, [this](const Ref<VirtualCamera>& v) { return !v || v.get() == this; });
}

int VirtualCamera::layer() const {
    return gameObject()->layer();
}

VirtualCamera* VirtualCamera::Driving(const Camera& camera) {
    const int mask = camera.cullingMask();
    if (mask == -1) return nullptr;
    VirtualCamera* best = nullptr;
    for (const auto& ref : s_enabled) {
        VirtualCamera* v = ref.get();
        if (!v || !v->isActiveAndEnabled()) continue;
        const int layer = v->layer();
        // Shifting a 32-bit value by a count outside 0 to 31 is undefined.
        if (layer < 0 || layer > 31) continue;
        if ((static_cast<uint32_t>(mask) & (1u << layer)) == 0) continue;
        if (!best || layer >= best->layer()) best = v;  // later entries win ties
    }
    return best;
}

void VirtualCamera::DriveCameras() {
    if (s_enabled.empty()) return;
    for (Camera* camera : Camera::allCameras()) {
        VirtualCamera* v = Driving(*camera);
        if (!v) continue;
        Transform* from = v->transform();
        camera->transform()->SetPositionAndRotation(from->position(), from->rotation());
        if (v->fieldOfView > 0) camera->SetFieldOfView(v->fieldOfView);
    }
}

void VirtualCamera::Install() {
    // A negative id means no hook; the world reset restores -1, so the next enable installs again.
    if (s_hook >= 0) return;
    s_hook = World::Get().AddHook(FramePhase::AfterUpdate, [] { DriveCameras(); });
}

}  // namespace Engine
