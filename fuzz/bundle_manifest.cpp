// The manifest JSON: read, its names checked, and every bundle's dependencies resolved through
// the manifest and through the bundle loader's walk, cycles included. Every name kept is a plain
// relative path, no bundle depends on itself, and every walk ends.
#include <set>
#include <string>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/files/FileSystem.h"
#include "framework/AssetBundle/AssetBundleLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    auto manifest = Engine::AssetBundleManifest::FromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!manifest) return 0;
    std::set<std::string> names(manifest->GetAllAssetBundles().begin(), manifest->GetAllAssetBundles().end());
    for (const auto& name : manifest->GetAllAssetBundles()) {
        if (!Engine::FileSystem::IsCleanRelativeName(name)) __builtin_trap();
        for (const auto& dep : manifest->GetDirectDependencies(name))
            if (!Engine::FileSystem::IsCleanRelativeName(dep)) __builtin_trap();
        for (const auto& dep : manifest->GetAllDependencies(name))
            if (dep == name) __builtin_trap();
    }
    for (const auto& name : manifest->GetAllAssetBundlesWithVariant())
        if (!names.count(name)) __builtin_trap();
    Basalt::AssetBundle::AssetBundleLoader loader("/nonexistent/", manifest, nullptr);
    for (const auto& name : manifest->GetAllAssetBundles()) {
        auto entry =
            loader.GetEntry(Basalt::AssetBundle::AssetBundleLoader::GetAssetBundleNameWithoutVariant(name));
        if (!entry) __builtin_trap();
        for (const auto& dep : loader.GetAllDependencies(entry))
            if (dep == entry) __builtin_trap();
    }
    return 0;
}
