#include "game/Photo/PhotoManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn {

bool PhotoManager::Init() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (PhotoSetting* setting = branch ? branch->Photo.get() : nullptr) return Init(*setting);
    Groups.clear();
    Icons.clear();
    Engine::Debug::Log("[PhotoManager] Init: no photo table");
    return true;
}

bool PhotoManager::Init(PhotoSetting& setting) {
    Groups.clear();
    for (const PhotoInfo* info : setting.Infos()) Groups.emplace(info->Key(), info->Group());

    // The album tells groups apart by name alone, so a catalogue that repeats one is refused
    // rather than half-indexed.
    std::map<std::string, IconList, std::less<>> icons;
    for (const PhotoGroup& group : setting.Groups) {
        if (group.Group.empty() ||
            !icons.emplace(group.Group, IconList{group.Icon_Current, group.Icon_NotCurrent}).second) {
            Engine::Debug::LogError(Engine::Format(
                "[PhotoManager] Init: the photo catalogue needs unique, named groups; \"{0}\" is not",
                group.Group));
            return false;
        }
    }
    Icons = std::move(icons);
    Engine::Debug::Log(
        Engine::Format("[PhotoManager] Init: {0} photos in {1} groups", Groups.size(), Icons.size()));
    return true;
}

const std::string* PhotoManager::GetGroup(std::string_view _key) const {
    auto it = Groups.find(_key);
    return it == Groups.end() ? nullptr : &it->second;
}

const PhotoManager::IconList* PhotoManager::GetIcons(std::string_view _key) const {
    auto it = Icons.find(_key);
    return it == Icons.end() ? nullptr : &it->second;
}

}  // namespace Tarn
