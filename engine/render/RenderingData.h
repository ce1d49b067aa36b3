#pragma once
// What the render passes are told about the camera being drawn.
#include "engine/render/RenderTextureDescriptor.h"

namespace Engine {

class Camera;

struct CameraData {
    Camera* camera = nullptr;
    bool postProcessEnabled = false;
    RenderTextureDescriptor cameraTargetDescriptor;
    int scaledWidth = 0;
    int scaledHeight = 0;
};

struct RenderingData {
    CameraData cameraData;
    // Time.frameCount of the frame being drawn.
    int frameCount = 0;
};

}  // namespace Engine
