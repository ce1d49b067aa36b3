#pragma once
// The resolved values of every effect for one camera: one instance per effect type, holding for
// each parameter the highest-priority overridden value of the volumes the camera sees, else the
// type's default. VolumeManager::Update fills it; passes read it.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/volume/VolumeComponent.h"

namespace Engine {

class Volume;

class VolumeStack {
public:
    // The resolved effect of type T (created, and resolved against the last update's volumes, on
    // first use).
    template <class T>
    T* GetComponent() {
        auto it = m_entries.find(typeid(T));
        if (it == m_entries.end()) {
            Entry e{std::make_shared<T>(), std::make_shared<T>()};
            it = m_entries.emplace(std::type_index(typeid(T)), std::move(e)).first;
            Resolve(it->first, it->second);
        }
        return static_cast<T*>(it->second.value.get());
    }

    // Resolves every effect type of the stack over `volumes`, lowest priority first.
    void Update(std::vector<Volume*> volumes);

private:
    struct Entry {
        std::shared_ptr<VolumeComponent> value;
        std::shared_ptr<VolumeComponent> defaults;
    };
    void Resolve(std::type_index type, Entry& e) const;
    std::map<std::type_index, Entry> m_entries;
    std::vector<Ref<Volume>> m_volumes;
};

}  // namespace Engine
