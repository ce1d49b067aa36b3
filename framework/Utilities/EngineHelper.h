#pragma once
// Engine chores: a plain-colour texture, a screenshot written as a PNG file, and recursive file
// listings by name part or extension.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace Basalt::EngineHelper {

// 60 x 60 RGBA32 pixels of `color` (each channel clamped, scaled by 255 and rounded), clamped
// wrap mode, applied.
std::shared_ptr<Engine::Texture2D> CreateTexture(Engine::Color color);

// A frame routine: at the end of the frame it reads the screen into an RGB24 texture, encodes it
// as PNG and writes it to `path` (replacing a file there), then calls `callback`. A failed write
// throws (FileWriteException), which ends the routine before the callback.
Engine::Routine Screenshot(std::string path, std::function<void()> callback = {});

// Every file under `folder` and its subfolders, in the listing order of the file system, whose
// path does not end with ".meta" and contains `txt`. A missing folder throws
// std::filesystem::filesystem_error.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& txt);
// Every file under the current folder + "/" + `folder` whose extension (from the last dot of the
// file name, dot included; empty without one) is one of `extName`, exactly.
std::vector<std::string> GetFilesByExt(const std::string& folder, const std::vector<std::string>& extName);
std::vector<std::string> GetPrefabs(const std::string& folder);

// Lists and sorts the prefab paths under `root` that contain `prefix` as GetPrefabs does (and
// fails the same way), but turns none of them into an object: how a file would become a T is
// not settled, so the list is empty.
template <class T>
std::vector<T> SearchPrefabs(const std::string& root, const std::string& prefix = "") {
    std::vector<std::string> paths = GetPrefabs(root);
    if (!prefix.empty())
        paths.erase(std::remove_if(paths.begin(), paths.end(),
                                   [&](const std::string& p) { return p.find(prefix) == std::string::npos; }),
                    paths.end());
    std::sort(paths.begin(), paths.end());
    return {};
}

// A screenshot that could not be written.
class FileWriteException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Basalt::EngineHelper
