#include "game/Utilities/TextureIOHelper.h"

#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileWorker.h"
#include "engine/loop/WorldReset.h"
#include "engine/render/ImageConversion.h"
#include "game/Utilities/FileHelper.h"
#include "game/Utilities/TextureConverter.h"

namespace Tarn::Utilities::TextureIOHelper {

namespace {

// The decoded picture of the file, or none with the reason in `error`.
std::shared_ptr<Engine::Texture2D> ReadPicture(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Engine::AtomicFile::Read(path, bytes, &error)) return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!Engine::ImageConversion::TryLoadImage(*texture, reinterpret_cast<const uint8_t*>(bytes.data()),
                                               bytes.size(), error))
        return nullptr;
    return texture;
}

// A file read and decoded ahead on the worker. The loop takes it from the queue (state Queued:
// the worker skips it), waits while the worker decodes it (Running), or takes its picture (Done).
struct PictureRead {
    enum class State { Queued, Running, Done, Taken };
    std::string path;
    pid_t owner = ::getpid();  // a forked child's copy has no worker reading it
    Engine::ImageConversion::Decoded image;
    bool ok = false;
    std::string error;
    std::mutex mutex;
    std::condition_variable finished;
    State state = State::Queued;
};

// By path; touched on the frame loop only (jobs hold their own share of an entry).
std::map<std::string, std::shared_ptr<PictureRead>>& ReadsAhead() {
    static std::map<std::string, std::shared_ptr<PictureRead>> reads;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { DropPrefetchedTex2D(); });
    return reads;
}

void ReadAhead(PictureRead& read) {
    {
        std::lock_guard lock(read.mutex);
        if (read.state != PictureRead::State::Queued) return;  // taken or dropped before its turn
        read.state = PictureRead::State::Running;
    }
    std::string bytes, error;
    bool ok = Engine::AtomicFile::Read(read.path, bytes, &error);
    Engine::ImageConversion::Decoded image;
    if (ok)
        ok = Engine::ImageConversion::TryDecode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                                image, error);
    std::lock_guard lock(read.mutex);
    read.image = std::move(image);
    read.ok = ok;
    read.error = std::move(error);
    read.state = PictureRead::State::Done;
    read.finished.notify_all();
}

// The picture read ahead from the file: true with `texture` (none after `error`) when there was
// one the worker had started; false when the file is to be read here.
bool TakeReadAhead(const std::string& path, std::shared_ptr<Engine::Texture2D>& texture, std::string& error) {
    auto& reads = ReadsAhead();
    auto it = reads.find(path);
    if (it == reads.end()) return false;
    std::shared_ptr<PictureRead> read = std::move(it->second);
    reads.erase(it);
    std::unique_lock lock(read->mutex);
    if (read->state == PictureRead::State::Queued || read->owner != ::getpid()) {
        read->state = PictureRead::State::Taken;
        return false;
    }
    read->finished.wait(lock, [&] { return read->state == PictureRead::State::Done; });
    read->state = PictureRead::State::Taken;
    if (!read->ok) {
        error = read->error;
        return true;
    }
    texture = std::make_shared<Engine::Texture2D>(2, 2);
    Engine::ImageConversion::LoadDecoded(*texture, read->image);
    return true;
}

void Drop(std::shared_ptr<PictureRead>& read) {
    std::lock_guard lock(read->mutex);
    if (read->state == PictureRead::State::Queued) read->state = PictureRead::State::Taken;
}

}  // namespace

void PrefetchTex2D(const std::string& path) {
    auto& reads = ReadsAhead();
    if (path.empty() || reads.contains(path)) return;
    auto read = std::make_shared<PictureRead>();
    read->path = path;
    reads.emplace(path, read);
    Engine::FileWorker::Post([read] { ReadAhead(*read); });
}

void DropPrefetchedTex2D() {
    for (auto& [path, read] : ReadsAhead()) Drop(read);
    ReadsAhead().clear();
}

void ForgetPrefetchedTex2D(const std::string& path) {
    auto& reads = ReadsAhead();
    if (auto it = reads.find(path); it != reads.end()) {
        Drop(it->second);
        reads.erase(it);
    }
}

size_t PrefetchedTex2DCount() {
    return ReadsAhead().size();
}

bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path) {
    if (!texture) {
        Engine::Debug::LogError("No texture to save to " + path);
        return false;
    }
    std::vector<uint8_t> bytes = Engine::ImageConversion::EncodeToPNG(*texture);
    if (bytes.empty()) return false;  // the encoder has logged why
    ForgetPrefetchedTex2D(path);
    FileHelper::CreateDirectoryIfNotExist(path);
    std::string error;
    if (!Engine::AtomicFile::Write(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error)) {
        Engine::Debug::LogError("Failed to save " + path + ": " + error);
        return false;
    }
    return true;
}

std::shared_ptr<const PictureWrite> QueueTex2DPNG(const Engine::Texture2D* texture, const std::string& path) {
    if (!texture) {
        Engine::Debug::LogError("No texture to save to " + path);
        return nullptr;
    }
    ForgetPrefetchedTex2D(path);
    auto write = std::make_shared<PictureWrite>();
    write->pixels = texture->pixelBuffer();
    write->format = texture->format();
    write->path = path;
    if (!texture->isReadable()) {
        write->error = "EncodeToPNG: texture '" + texture->name() + "' is not readable";
        write->done.store(true, std::memory_order_release);
        return write;
    }
    FileHelper::CreateDirectoryIfNotExist(path);
    // The job owns its own share of the write: nothing else of the game is touched off the loop.
    Engine::FileWorker::Post([write] {
        std::vector<uint8_t> bytes = Engine::ImageConversion::EncodePixelsToPNG(
            write->pixels, write->format == Engine::TextureFormat::RGB24, write->error);
        if (!bytes.empty()) {
            std::string error;
            write->ok = Engine::AtomicFile::Write(
                write->path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error);
            if (!write->ok) write->error = "Failed to save " + write->path + ": " + error;
        }
        write->done.store(true, std::memory_order_release);
    });
    return write;
}

Engine::Task<void> SaveTex2DPNGAsync(const Engine::Texture2D* texture, std::string path) {
    std::shared_ptr<const PictureWrite> write = QueueTex2DPNG(texture, path);
    if (!write) throw std::runtime_error("The picture was not written to " + path);
    co_await AwaitPictureWrite(std::move(write));
}

Engine::Task<void> AwaitPictureWrite(std::shared_ptr<const PictureWrite> write) {
    while (!write->IsDone()) co_await Engine::NextFrame{};
    // The worker is done with the pixels, and nothing reads them once the write is done.
    write->pixels = Engine::PixelBuffer();
    if (!write->ok) {
        Engine::Debug::LogError(write->error);
        throw std::runtime_error("The picture was not written to " + write->path);
    }
}

void WaitForPictureWrites() {
    Engine::FileWorker::Drain();
}

std::shared_ptr<Engine::Texture2D> TextureOf(const PictureWrite& write) {
    // What the file gives back: RGB for an RGB picture, RGBA otherwise, 8 bits a channel.
    const bool rgb = write.format == Engine::TextureFormat::RGB24;
    auto texture = std::make_shared<Engine::Texture2D>(
        write.pixels.width(), write.pixels.height(),
        rgb ? Engine::TextureFormat::RGB24 : Engine::TextureFormat::RGBA32);
    Engine::PixelBuffer& to = texture->pixelBuffer();
    if (to.layout() == write.pixels.layout()) {
        to = write.pixels;
    } else {
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) to.Set32(x, y, write.pixels.Get32(x, y));
    }
    texture->Apply();
    return texture;
}

bool SaveRenTex2DPNG(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const std::string& path) {
    if (!renderTexture) {
        Engine::Debug::LogError("No render texture to save to " + path);
        return false;
    }
    std::shared_ptr<Engine::Texture2D> copy = TextureConverter::RenderTex2Tex2D(renderTexture);
    return SaveTex2DPNG(copy.get(), path);
}

std::shared_ptr<Engine::Texture2D> LoadTex2D(const std::string& path) {
    std::string error;
    std::shared_ptr<Engine::Texture2D> texture;
    if (!TakeReadAhead(path, texture, error)) texture = ReadPicture(path, error);
    if (!texture) Engine::Debug::LogError("Failed to load texture from " + path + ": " + error);
    return texture;
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DAsync(std::string path) {
    co_return LoadTex2D(path);
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DViaWebRequest_Async(std::string filePath) {
    co_return LoadTex2D(filePath);
}

}  // namespace Tarn::Utilities::TextureIOHelper
