/*
 * Loads the sprites of one folder into a map by sprite name and looks them up there; an unknown
 * name gives null.
 */
#include "framework/Resource/SpriteResource.h"

#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"

namespace Basalt {

void SpriteResource::Load() {
    // Emptied first, or a second load would meet its own names as duplicates.
    m_prefabs.clear();
    for (auto& sprite : Engine::Resources::LoadAll<Engine::Sprite>(m_root)) {
        if (!m_prefabs.emplace(sprite->name(), sprite).second) {
            Logger::LogError(LogType::Resource,
                             "[SpriteResource] - An item with the same key has already been added. Key: " +
                                 sprite->name());
            return;
        }
    }
}

std::shared_ptr<Engine::Sprite> SpriteResource::Get(const std::string& name) const {
    auto it = m_prefabs.find(name);
    return it == m_prefabs.end() ? nullptr : it->second;
}

}  // namespace Basalt
