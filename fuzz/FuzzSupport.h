#pragma once
// Shared by the fuzz targets: a scratch folder per process, quiet logs, and a small content
// pack whose files the targets rewrite with each input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"

namespace TarnFuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("tarn-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return p;
    }();
    return folder;
}

inline void Quiet() {
    static const bool muted = [] {
        Engine::Debug::SetEcho(false);
        return true;
    }();
    (void)muted;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A pack with the input at address "A" (a.json) and `other` at address "B" (b.json), mounted
// afresh so nothing is served from an earlier input.
inline bool MountPack(std::string_view input, std::string_view other) {
    const auto root = Scratch() / "pack";
    WriteFile(root / "catalog.json", R"({"assets": [{"address": "A", "path": "a.json"},
                                                   {"address": "B", "path": "b.json"}]})");
    WriteFile(root / "a.json", input);
    WriteFile(root / "b.json", other);
    return Engine::ContentPack::Mount(root.string());
}

}  // namespace TarnFuzz
