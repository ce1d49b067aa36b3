// Bytes opened as a bundle: the archive read through its index, every listed asset decoded
// through the pack's readers (as itself, with its sub-assets and as a sprite), then the bundle
// closed. Nothing may crash; a bundle lists only what it can hand out, and a closed one nothing.
#include <string>

#include "engine/assets/AssetBundle.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes, "fuzz");
    if (!bundle) return 0;
    for (const auto& name : bundle->GetAllAssetNames()) {
        if (!bundle->Contains(name)) __builtin_trap();
        bundle->LoadAsset(name, "");
        bundle->LoadAssetWithSubAssets(name, "Object");
        bundle->LoadAsset(name, "Sprite");
    }
    bundle->Unload(false);
    if (!bundle->GetAllAssetNames().empty() || Engine::AssetBundle::OpenCount() != 0) __builtin_trap();
    return 0;
}
