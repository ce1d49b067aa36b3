#pragma once
// A settings asset found once in the resources folder under "ScriptableObjects/<type name>".
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/loop/WorldReset.h"

template <class T>
class SOSingletonBase : public Engine::ScriptableObject {
public:
    static constexpr std::string_view RESOURCE_DIR = "ScriptableObjects";

    // The loaded asset; null (logged, and tried again on the next call) when it is missing or
    // not a T.
    static T* I() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { instance.reset(); });
        if (instance && instance->IsAlive()) return instance.get();
        std::string path = Engine::Format("{0}/{1}", RESOURCE_DIR, Engine::TypeName<T>());
        instance = Engine::Resources::Load<T>(path);
        if (!instance) Engine::Debug::Log("SOSingletonBase Error: " + path + " not found.");
        return instance.get();
    }

private:
    inline static std::shared_ptr<T> instance;
};
