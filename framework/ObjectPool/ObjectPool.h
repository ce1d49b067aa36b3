#pragma once
// Pools of ready-made copies of a template scene object: objects that come and go often are
// reused instead of being created and destroyed.
#include <deque>
#include <string>

#include "engine/core/GameObject.h"

namespace Basalt {

template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;
    virtual T Get() = 0;
    virtual void Recycle(T asset) = 0;

    // Destroys the holder object and with it every waiting object.
    void Destroy() {
        if (m_root) Engine::Object::Destroy(m_root.get());
    }
    size_t WaitingCount() const { return m_pool.size(); }
    Engine::GameObject* Root() const { return m_root.get(); }

protected:
    ObjectPool() = default;
    std::deque<T> m_pool;
    Engine::Ref<Engine::GameObject> m_root;
    Engine::Ref<Engine::GameObject> m_asset;
};

class GameObjectPool : public ObjectPool<Engine::Ref<Engine::GameObject>> {
public:
    static constexpr int DEFAULT_SPAWN_SIZE = 5;

    // Without a template the error is logged and the pool holds nothing (it must not be used).
    GameObjectPool(Engine::GameObject* asset, int initializeSize, Engine::GameObject* parent);

    int MaxInitializeCount = 0;
    std::string Name;
    int ActiveCount() const { return MaxInitializeCount - static_cast<int>(m_pool.size()); }

    // The oldest waiting copy (still inactive); five more are made when none waits.
    Engine::Ref<Engine::GameObject> Get() override;
    // Deactivates the object, moves it under the holder (local placement kept) and queues it.
    void Recycle(Engine::Ref<Engine::GameObject> asset) override;

protected:
    void Spawn(int spawnSize);

private:
    void Create();
};

}  // namespace Basalt
