// A settings asset read from a content pack into its object, with references to itself and to
// a second asset that refers back.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Registration.h"
#include "fuzz/FuzzSupport.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Branchs/BranchSetting.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"

namespace {
// It stands outside the engine's object hierarchy and is reached by shared pointer from
// FuzzChain's steps, so the reader also meets owned elements that are not assets.
struct FuzzStep {
    virtual ~FuzzStep() = default;
    std::string key;
    float seconds = 0;
    static void Reflect(Engine::TypeBuilder<FuzzStep>& t) {
        t.Field("key", &FuzzStep::key);
        t.Field("seconds", &FuzzStep::seconds);
    }
};
// Its fields cover different shapes a reader must fill: numbers, engine value types, a list of
// text, a list of owned objects and a link to another asset of its own type.
struct FuzzChain : Engine::ScriptableObject {
    int count = 0;
    double total = 0;
    Engine::Color tint;
    Engine::Vector3 offset;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<FuzzStep>> steps;
    std::shared_ptr<FuzzChain> next;
    static void Reflect(Engine::TypeBuilder<FuzzChain>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("count", &FuzzChain::count);
        t.Field("total", &FuzzChain::total);
        t.Field("tint", &FuzzChain::tint);
        t.Field("offset", &FuzzChain::offset);
        t.Field("names", &FuzzChain::names);
        t.Field("steps", &FuzzChain::steps);
        t.Field("next", &FuzzChain::next);
    }
};
// These are built at static initialization, ahead of the fuzz entry, so the type name FuzzChain in
// a document can be resolved.
const Engine::AutoRegister<FuzzStep> kStep;
const Engine::AutoRegister<FuzzChain> kChain;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    // The game's own settings types, registered whether or not their headers do it.
    (void)Engine::TypeOf<Tarn::Settings::GameSetting>();
    (void)Engine::TypeOf<Tarn::Settings::DebuggerSetting>();
    (void)Engine::TypeOf<Tarn::Branchs::BranchSetting>();
    (void)Engine::TypeOf<Tarn::Branchs::BranchInfo>();
    (void)Engine::TypeOf<Tarn::PhotoSetting>();
    // The fixed second document's next names A, so fuzzed bytes that refer to B close a loop
    // between the two.
    if (!TarnFuzz::MountPack(std::string_view(reinterpret_cast<const char*>(data), size),
                             R"({"$type": "FuzzChain", "next": {"$ref": "A"}})"))
        return 0;
    for (const char* address : {"A", "B"}) {
        // Asked for as the base Object, so the bytes may name any registered asset type, not just
        // FuzzChain. Only a load that gave an asset is paired with a release.
        auto asset = Engine::Addressables::LoadAssetSync<Engine::Object>(address);
        if (asset) Engine::Addressables::Release(asset.get());
    }
    // By now both releases are done and no local pointer holds an asset, so this input's assets
    // can go before its pack does.
    Engine::Resources::UnloadUnusedAssets();
    Engine::ContentPack::Unmount();
    return 0;
}
