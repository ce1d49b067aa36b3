/*
 * Makes, hands out and takes back copies of one template. New and returned copies both enter
 * through Recycle, so a copy is switched off before it is queued. Get takes from the front and
 * Recycle adds at the back, which makes reuse first in, first out.
 */
#include "framework/ObjectPool/ObjectPool.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "framework/ObjectPool/ObjectPoolManager.h"

namespace Basalt {

GameObjectPool::GameObjectPool(Engine::GameObject* asset, int initializeSize, Engine::GameObject* parent) {
    if (!asset) {
        Engine::Debug::LogError("[GameObjectPool] - The asset you want to create ObjectPool is null.");
        return;
    }
    m_asset = Engine::Ref<Engine::GameObject>(asset);
    Engine::GameObject* holder = Engine::GameObject::Create("[GameObjectPool] - " + asset->name());
    Engine::GameObject* under = parent;
    // The manager's object is only the fallback parent; with neither, the holder is left
    // unparented here.
    if (!under)
        if (ObjectPoolManager* m = ObjectPoolManager::I()) under = m->gameObject();
    if (under) holder->transform()->SetParent(under->transform(), false);
    m_root = Engine::Ref<Engine::GameObject>(holder);
    // The holder has to be in m_root by now, because Recycle moves a copy under it only when it is
    // set.
    Spawn(initializeSize);
    MaxInitializeCount = initializeSize;
}

void GameObjectPool::Spawn(int spawnSize) {
    if (spawnSize < static_cast<int>(m_pool.size())) {
        Engine::Debug::Log(
            "[GameObjectPool] - Don't need to spawn asset because there are enough asset in the pool.");
        return;
    }
    for (int i = 0; i < spawnSize; ++i) Create();
}

void GameObjectPool::Create() {
    if (!m_asset) return;
    Engine::GameObject* copy = Engine::Instantiate(m_asset.get());
    if (copy) Recycle(Engine::Ref<Engine::GameObject>(copy));
}

Engine::Ref<Engine::GameObject> GameObjectPool::Get() {
    if (m_pool.empty()) {
        // The count grows with the refill: a pool made with 3 whose copies are all handed out goes
        // to 8.
        MaxInitializeCount += DEFAULT_SPAWN_SIZE;
        Spawn(DEFAULT_SPAWN_SIZE);
    }
    // Still empty when the template is gone, since Create then adds nothing.
    if (m_pool.empty()) return {};
    auto obj = m_pool.front();
    m_pool.pop_front();
    return obj;
}

void GameObjectPool::Recycle(Engine::Ref<Engine::GameObject> asset) {
    if (!asset) return;
    asset->SetActive(false);
    if (m_root) asset->transform()->SetParent(m_root->transform(), false);
    m_pool.push_back(asset);
}

}  // namespace Basalt
