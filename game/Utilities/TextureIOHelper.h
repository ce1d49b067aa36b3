#pragma once
// Photo pictures to and from PNG files. Only local files are read or written: callers hand over
// paths they have checked (the photo link handler keeps every name inside the photo folder).
#include <atomic>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Tarn::Utilities::TextureIOHelper {

// Encodes the texture as PNG and writes the file (atomically: a failed write leaves the previous
// file as it was), creating its folder; false (logged) when there is no texture, it cannot be
// encoded, or the write failed.
bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path);
// A picture on its way to its file: the pixels as they were when it was queued, and the outcome
// the file worker leaves (read `done` first; `ok` and `error` are set before it). Once the write is
// told on the frame loop (AwaitPictureWrite) the pixels are let go: the file holds the picture,
// and a photo that kept its copy would hold a screen's worth of memory for the rest of the run.
struct PictureWrite {
    mutable Engine::PixelBuffer pixels;
    Engine::TextureFormat format = Engine::TextureFormat::RGBA32;
    std::string path;
    std::atomic<bool> done = false;
    bool ok = false;
    std::string error;

    bool IsDone() const { return done.load(std::memory_order_acquire); }
};
// Copies the texture's pixels now and encodes and writes them on the file worker (atomically, as
// SaveTex2DPNG), creating the folder first. None (logged) when there is no texture.
std::shared_ptr<const PictureWrite> QueueTex2DPNG(const Engine::Texture2D* texture, const std::string& path);
// The same as a task that completes on the frame loop once the file is written, faulted (logged)
// when it was not. The frame loop never waits for the encoding.
Engine::Task<void> SaveTex2DPNGAsync(const Engine::Texture2D* texture, std::string path);
// Completes on the frame loop once the queued picture is written, its pixels let go; faulted
// (logged) when it was not written.
Engine::Task<void> AwaitPictureWrite(std::shared_ptr<const PictureWrite> write);
// Returns when every queued picture is in its file (or has failed).
void WaitForPictureWrites();
// A texture of the queued picture, the same as reading its file back once written.
std::shared_ptr<Engine::Texture2D> TextureOf(const PictureWrite& write);
// A copy of the render texture written as above.
bool SaveRenTex2DPNG(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const std::string& path);

// Reads and decodes the file on the file worker ahead of its LoadTex2D, which then takes the
// decoded picture (waiting for it when the worker is at it, or reading the file itself when the
// worker has not started it yet): the same texture and log lines as without, sooner. A queued
// write or a removal of the file drops what was read ahead of it.
void PrefetchTex2D(const std::string& path);
// Drops every picture read ahead and not taken (an album closing).
void DropPrefetchedTex2D();
// Drops the picture read ahead from the file, if any (the file is about to change).
void ForgetPrefetchedTex2D(const std::string& path);
// Pictures read ahead and not taken yet.
size_t PrefetchedTex2DCount();

// The picture in the file; none (logged) when the file cannot be read or decoded.
std::shared_ptr<Engine::Texture2D> LoadTex2D(const std::string& path);
// The same as a task; it completes at once.
Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DAsync(std::string path);
// The photo files' reader: the picture, or none after the error line
// "Failed to load texture from <path>: <why>".
Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DViaWebRequest_Async(std::string filePath);

}  // namespace Tarn::Utilities::TextureIOHelper
