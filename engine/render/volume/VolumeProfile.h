#pragma once
// A settings asset listing typed effects (`"$type": "VolumeProfile"`, `"components": [...]`).
// Volumes name a profile; code reads and overrides its effects through TryGet.
#include <memory>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/render/volume/VolumeComponent.h"

namespace Engine {

class VolumeProfile : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VolumeProfile"; }

    std::vector<std::shared_ptr<VolumeComponent>> components;

    // The first effect of type T, or null.
    template <class T>
    T* Get() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGet(T*& out) const {
        out = Get<T>();
        return out != nullptr;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    // Adds a default effect of type T (or returns the one there).
    template <class T>
    T* Add(bool overrides = false) {
        if (T* t = Get<T>()) return t;
        auto c = std::make_shared<T>();
        c->SetAllOverridesTo(overrides);
        components.push_back(c);
        return c.get();
    }

    // Reading keeps the first effect of each type and logs the others.
    void OnAfterDeserialize();
    static void Reflect(TypeBuilder<VolumeProfile>& t);
};

inline const AutoRegister<VolumeProfile> kVolumeProfileType;

}  // namespace Engine
