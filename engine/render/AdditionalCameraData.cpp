/*
 * Copies the three settings to the Camera on the same object and names them for reflection; a
 * field changed later reaches the camera only at the next Apply.
 */
#include "engine/render/AdditionalCameraData.h"

#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/ScriptableRendererData.h"

template struct Engine::RegisterComponent<Engine::AdditionalCameraData>;

namespace Engine {

void AdditionalCameraData::Apply() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    camera->SetRenderPostProcessing(renderPostProcessing);
    camera->SetVolumeLayerMask(volumeLayerMask);
    camera->SetRendererData(rendererData);
}

void AdditionalCameraData::Reflect(TypeBuilder<AdditionalCameraData>& t) {
    // These names are the keys content files use, so renaming one breaks existing content.
    t.Field("renderPostProcessing", &AdditionalCameraData::renderPostProcessing);
    t.Field("volumeLayerMask", &AdditionalCameraData::volumeLayerMask);
    t.Field("rendererData", &AdditionalCameraData::rendererData);
}

}  // namespace Engine
