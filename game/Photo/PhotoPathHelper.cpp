/*
 * Turns a photo key into a flat file name, and a file name into a picture path. IsSafePhotoName is
 * the shared gate: PhotoNameOf applies it to each key segment, PhotoPath to the whole name before
 * joining it to the folder. Refusal is a nullopt, so callers must test the result.
 */
#include "game/Photo/PhotoPathHelper.h"

#include "engine/files/FileSystem.h"

namespace Tarn::PhotographySystem::PhotoPathHelper {

std::string photoFolder() {
    return Engine::FileSystem::PersistentDataPath().string() + "/Photo";
}

bool IsSafePhotoName(std::string_view photoName) {
    if (photoName.empty() || photoName == "." || photoName == "..") return false;
    for (char c : photoName) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned cast keeps UTF-8 bytes from 0x80 up, which are negative where char is
        // signed, out of the control-character test.
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::optional<std::string> PhotoNameOf(std::string_view key) {
    std::string name;
    size_t start = 0;
    while (true) {
        size_t slash = key.find('/', start);
        std::string_view segment = key.substr(start, slash == key.npos ? key.npos : slash - start);
        // The empty test covers an empty key and a leading, doubled or trailing slash: "a/" leaves
        // start at 2, the key's length, where substr still gives an empty view.
        if (segment.empty() || segment == "." || segment == ".." || !IsSafePhotoName(segment))
            return std::nullopt;
        if (!name.empty()) name += '_';
        name += segment;
        if (slash == key.npos) break;
        start = slash + 1;
    }
    return name;
}

std::optional<std::string> PhotoPath(std::string_view photoName) {
    if (!IsSafePhotoName(photoName)) return std::nullopt;
    return photoFolder() + "/" + std::string(photoName) + ".png";
}

}  // namespace Tarn::PhotographySystem::PhotoPathHelper
