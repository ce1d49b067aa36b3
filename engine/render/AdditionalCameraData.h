#pragma once
// The render pipeline's settings of the camera on the same object, as content writes them:
// `{"$type": "AdditionalCameraData", "renderPostProcessing": true, "rendererData": {"$ref": ...}}`.
// It hands them to the camera when it wakes (and again on Apply).
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class ScriptableRendererData;

class AdditionalCameraData : public MonoBehaviour {
public:
    bool renderPostProcessing = false;
    int volumeLayerMask = -1;
    std::shared_ptr<ScriptableRendererData> rendererData;

    void Awake() override { Apply(); }
    // Writes the three settings into the object's camera (nothing without one).
    void Apply();

    static void Reflect(TypeBuilder<AdditionalCameraData>& t);
};

inline const RegisterComponent<AdditionalCameraData> kAdditionalCameraDataComponent;

}  // namespace Engine
