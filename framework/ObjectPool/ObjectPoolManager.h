#pragma once
// Named pools, handing out and taking back objects by pool name.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/ObjectPool/ObjectPool.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt {

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    void Awake() override;

    bool HasPool(const std::string& key) const { return m_pools && m_pools->count(key) > 0; }
    // A new pool for a new key and a given template; an existing pool is left as it is.
    void AddPool(const std::string& key, Engine::GameObject* asset, int initializeSize,
                 Engine::GameObject* parent = nullptr);
    // The next object of that pool, activated; destroyed waiting objects are skipped (logged).
    Engine::GameObject* Get(const std::string& key);
    void Recycle(const std::string& key, Engine::GameObject* asset);
    // Destroys every pool's waiting objects and forgets the pools; handed-out objects stay.
    void Clear();
    int GetInitializeSize(const std::string& key) const;
    void PrintPoolObjectActiveCount() const;
    const GameObjectPool* Pool(const std::string& key) const;

private:
    std::optional<std::map<std::string, std::unique_ptr<GameObjectPool>>> m_pools;
};

}  // namespace Basalt
