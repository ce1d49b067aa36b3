#pragma once
// Photo pictures to PNG files. The PNG encoder is installed by the platform's image support
// (SetPngEncoder); without one nothing is written and an error is logged.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Tarn::Utilities::TextureIOHelper {

using PngEncoder = std::function<std::vector<uint8_t>(const Engine::Texture2D&)>;
void SetPngEncoder(PngEncoder encoder);

// Encodes the texture and writes the file (atomically), creating its folder; false (logged)
// when there is no texture, no encoder, or the write failed.
bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path);
// The same; the bytes are written before it returns, so the file exists at once.
bool SaveTex2DPNGAsync(const Engine::Texture2D* texture, const std::string& path);

}  // namespace Tarn::Utilities::TextureIOHelper
