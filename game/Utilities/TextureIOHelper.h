#pragma once
// Photo pictures to and from PNG files. Only local files are read or written: callers hand over
// paths they have checked (the photo link handler keeps every name inside the photo folder).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Tarn::Utilities::TextureIOHelper {

// Encodes the texture as PNG and writes the file (atomically: a failed write leaves the previous
// file as it was), creating its folder; false (logged) when there is no texture, it cannot be
// encoded, or the write failed.
bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path);
// The same as a task, faulted when the picture was not written. The bytes are written before it
// returns, so the file exists at once (counts taken right after a save include it).
Engine::Task<void> SaveTex2DPNGAsync(const Engine::Texture2D* texture, std::string path);
// A copy of the render texture written as above.
bool SaveRenTex2DPNG(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const std::string& path);

// The picture in the file; none (logged) when the file cannot be read or decoded.
std::shared_ptr<Engine::Texture2D> LoadTex2D(const std::string& path);
// The same as a task; it completes at once.
Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DAsync(std::string path);
// The photo files' reader: the picture, or none after the error line
// "Failed to load texture from <path>: <why>".
Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DViaWebRequest_Async(std::string filePath);

}  // namespace Tarn::Utilities::TextureIOHelper
