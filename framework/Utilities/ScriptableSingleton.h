#pragma once
// Settings-asset singletons.
//   ScriptableSingleton<T>: loaded from the resources folder at T's AssetPath(), else a default.
//   BasaltScriptableSingleton<T>: only authoring tools create it; I() yields what was stored.
//   EditorScriptableSingleton<T>: authoring-time only; I() yields nothing in the running game.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/loop/WorldReset.h"
#include "framework/Utilities/AssetUtil.h"

namespace Basalt {

template <class T>
class ScriptableSingleton : public Engine::ScriptableObject {
public:
    static T* I() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s_instance.reset(); });
        if (!s_instance || !s_instance->IsAlive()) {
            // A throwaway default only to ask for the path.
            std::string path = T().AssetPath();
            s_instance = AssetUtil::LoadOrCreateAsset<T>(path);
        }
        return s_instance.get();
    }
    static void Load() { I(); }
    static void Unload() { s_instance.reset(); }

    virtual std::string AssetPath() const = 0;

private:
    static inline std::shared_ptr<T> s_instance;
};

template <class T>
class BasaltScriptableSingleton : public Engine::ScriptableObject {
public:
    static T* I() { return (s_instance && s_instance->IsAlive()) ? s_instance.get() : nullptr; }
    // Stores what I() returns, which is nothing in the running game.
    static void Load() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s_instance.reset(); });
        if (!I()) s_instance.reset();
    }
    static void Unload() { s_instance.reset(); }

private:
    // Authoring-time creation; nothing calls it in the game.
    static std::shared_ptr<T> CreateInstance() {
        return AssetUtil::LoadOrCreateAsset<T>("Settings/" + std::string(Engine::TypeName<T>()));
    }
    static inline std::shared_ptr<T> s_instance;
};

template <class T>
class EditorScriptableSingleton : public Engine::ScriptableObject {
public:
    static T* I() {
        [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s_instance.reset(); });
        if (!s_instance) {
            T discard;  // the original builds one to ask for its path, then finds no asset
            (void)discard;
            s_instance = LoadInstance();
        }
        return s_instance.get();
    }
    static void Load() { I(); }
    static void Unload() { s_instance.reset(); }
    virtual std::string AssetPath() const { return "Assets/ExternalResources/Settings/"; }

private:
    static std::shared_ptr<T> LoadInstance() { return nullptr; }
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Basalt
