#pragma once
// A settings asset found once in the resources folder under "ScriptableObjects/<type name>".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Reflection.h"

// How settings assets are found in the resources folder; the asset loader installs it. The
// loader answers with the object stored at `path` and its registered type, or nothing.
namespace SOSingletonResources {
struct LoadedAsset {
    std::shared_ptr<void> object;
    const Engine::TypeInfo* type = nullptr;
};
using Loader = std::function<LoadedAsset(const std::string& path, const Engine::TypeInfo& wanted)>;
void SetLoader(Loader loader);
// The asset at `path` seen as `wanted`; null when there is none or it is of another type.
std::shared_ptr<void> Load(const std::string& path, const Engine::TypeInfo& wanted);
}  // namespace SOSingletonResources

template <class T>
class SOSingletonBase {
public:
    static constexpr std::string_view RESOURCE_DIR = "ScriptableObjects";

    virtual ~SOSingletonBase() = default;

    // The loaded asset; null (logged, and tried again on the next call) when it is missing.
    static T* I() {
        if (instance) return instance.get();
        std::string path = Engine::Format("{0}/{1}", RESOURCE_DIR, Engine::TypeName<T>());
        instance = std::static_pointer_cast<T>(SOSingletonResources::Load(path, Engine::TypeOf<T>()));
        if (!instance) Engine::Debug::Log("SOSingletonBase Error: " + path + " not found.");
        return instance.get();
    }

private:
    inline static std::shared_ptr<T> instance;
};
