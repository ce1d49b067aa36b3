#pragma once
// Copies of the last composited frame (see RenderPipeline).
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

class ScreenCapture {
public:
    // An RGBA32 texture of the screen; superSize above 1 enlarges it by that factor (bilinear).
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
    // Writes the screen as a PNG file at `filename`, replacing one there. A failed write logs
    // an error and gives false.
    static bool CaptureScreenshot(const std::string& filename, int superSize = 1);
};

}  // namespace Engine
