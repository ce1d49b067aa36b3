#pragma once
// Photo pictures to PNG files.
#include <string>

#include "engine/render/Texture2D.h"

namespace Tarn::Utilities::TextureIOHelper {

// Encodes the texture as PNG and writes the file (atomically), creating its folder; false
// (logged) when there is no texture, it cannot be encoded, or the write failed.
bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path);
// The same; the bytes are written before it returns, so the file exists at once.
bool SaveTex2DPNGAsync(const Engine::Texture2D* texture, const std::string& path);

}  // namespace Tarn::Utilities::TextureIOHelper
