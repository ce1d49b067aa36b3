#pragma once
// Fixed tables of resources-folder assets: every sprite of one folder by name, and one template
// per value of an enumeration, each loaded from root + "/" + the value's name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "framework/Utilities/EnumHelper.h"

namespace Basalt {

class SpriteResource {
public:
    explicit SpriteResource(std::string root) : m_root(std::move(root)) {}

    // Sprite names within a folder are unique: a second one of a name stops the load with an
    // error, keeping the sprites added before it.
    void Load();
    std::shared_ptr<Engine::Sprite> Get(const std::string& name) const;
    std::shared_ptr<Engine::Sprite> Get(int id) const { return Get(std::to_string(id)); }
    void Clear() { m_prefabs.clear(); }
    size_t Count() const { return m_prefabs.size(); }

private:
    std::string m_root;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> m_prefabs;
};

template <Engine::RegisteredEnum T>
class BaseResource {
public:
    virtual ~BaseResource() = default;

    void Load() {
        m_prefabs.emplace();
        for (T value : EnumHelper::GetValues<T>())
            (*m_prefabs)[value] = Engine::Resources::Load<Engine::Prefab>(PathOf(value));
    }

    Engine::Routine LoadAsync(std::function<void()> callback) {
        m_prefabs.emplace();
        for (T value : EnumHelper::GetValues<T>()) {
            auto request = Engine::Resources::LoadAsync<Engine::Prefab>(PathOf(value));
            while (!request->isDone()) co_await Engine::NextFrame{};
            if (m_prefabs) (*m_prefabs)[value] = std::dynamic_pointer_cast<Engine::Prefab>(request->asset());
        }
        if (callback) callback();
        co_await Engine::NextFrame{};
    }

    std::shared_ptr<Engine::Prefab> Get(T value) const {
        if (!m_prefabs) return nullptr;
        auto it = m_prefabs->find(value);
        return it == m_prefabs->end() ? nullptr : it->second;
    }

    void Clear() {
        if (m_prefabs) m_prefabs->clear();
    }

    std::string PathOf(T value) const {
        return m_root + "/" + std::string(Engine::EnumName(value).value_or(""));
    }

protected:
    std::string m_root;

private:
    std::optional<std::map<T, std::shared_ptr<Engine::Prefab>>> m_prefabs;
};

}  // namespace Basalt
