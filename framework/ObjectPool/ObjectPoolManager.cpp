/*
 * Keeps pools by name and passes Get and Recycle on to the pool of that name. The map exists only
 * after Awake has run on an instance that is not a duplicate; until then HasPool is false and
 * AddPool does nothing. Recycle goes by the key alone, so callers pass the one they used for Get.
 */
#include "framework/ObjectPool/ObjectPoolManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Basalt {

void ObjectPoolManager::Awake() {
    MonoSingleton::Awake();
    if (IsDuplicate()) return;
    m_pools.emplace();
}

void ObjectPoolManager::AddPool(const std::string& key, Engine::GameObject* asset, int initializeSize,
                                Engine::GameObject* parent) {
    // A null template stops here without a message, before the pool's constructor could log it and
    // leave a pool with no holder.
    if (!m_pools || m_pools->count(key) || !asset) return;
    auto pool = std::make_unique<GameObjectPool>(asset, initializeSize, parent);
    pool->Name = key;
    m_pools->emplace(key, std::move(pool));
}

Engine::GameObject* ObjectPoolManager::Get(const std::string& key) {
    if (!HasPool(key)) {
        Engine::Debug::LogWarning(Engine::Format(
            "[GameObjectPoolManager] - Don't have pool for key '{0}' yet, need to create one first.", key));
        return nullptr;
    }
    GameObjectPool& pool = *m_pools->at(key);
    int skipped = 0;
    Engine::Ref<Engine::GameObject> obj;
    // A queued object may have been destroyed while it waited. Such entries are dropped one by
    // one, so two of them ahead of a live object leave skipped at 2. Once the queue runs dry,
    // pool.Get makes new copies, so the loop ends with a live object or, without a template, an
    // empty reference.
    for (;;) {
        obj = pool.Get();
        if (obj) break;
        if (!obj.IsDestroyed()) return nullptr;  // the template itself is gone
        ++skipped;
    }
    if (skipped > 0)
        Engine::Debug::LogError(Engine::Format(
            "[GameObjectPoolManager] - Object inside pool is null, Key:{0}, Count:{1}", key, skipped));
    obj->SetActive(true);
    return obj.get();
}

void ObjectPoolManager::Recycle(const std::string& key, Engine::GameObject* asset) {
    if (!asset) {
        Engine::Debug::LogWarning(
            Engine::Format("[GameObjectPoolManager] - Recycle object is null: {0}", key));
        return;
    }
    if (HasPool(key)) {
        m_pools->at(key)->Recycle(Engine::Ref<Engine::GameObject>(asset));
        return;
    }
    Engine::Debug::LogWarning(Engine::Format(
        "[GameObjectPoolManager] - Don't have pool for key '{0}' yet, destroy the asset directly", key));
    Engine::Object::Destroy(asset);
}

void ObjectPoolManager::Clear() {
    if (!m_pools) return;
    // Destroy has to be called before the map is cleared, because a pool's destructor does not
    // call it.
    for (auto& [key, pool] : *m_pools) pool->Destroy();
    m_pools->clear();
}

int ObjectPoolManager::GetInitializeSize(const std::string& key) const {
    return HasPool(key) ? m_pools->at(key)->MaxInitializeCount : 0;
}

const GameObjectPool* ObjectPoolManager::Pool(const std::string& key) const {
    return HasPool(key) ? m_pools->at(key).get() : nullptr;
}

void ObjectPoolManager::PrintPoolObjectActiveCount() const {
    int active = 0, total = 0;
    std::string lines;
    if (m_pools) {
        for (const auto& [key, pool] : *m_pools) {
            // A pool made with 10 copies, 4 of them waiting, adds 6 to active and 10 to total and
            // prints as "key: 6/10".
            active += pool->ActiveCount();
            total += pool->MaxInitializeCount;
            lines +=
                Engine::Format("{0}: {1}/{2}", key, pool->ActiveCount(), pool->MaxInitializeCount) + "\n";
        }
    }
    Engine::Debug::Log(Engine::Format("Total: {0}/{1}", active, total));
    Engine::Debug::Log(lines);
}

}  // namespace Basalt
