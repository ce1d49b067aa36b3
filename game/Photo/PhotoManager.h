#pragma once
// The photo catalogue indexed for the album: the group of each catalogue key and the two icons of
// each group, rebuilt from the branch's photo table at start-up and when the album is built.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/Singleton.h"

namespace Engine {
class Sprite;
}

namespace Tarn {

class PhotoSetting;

class PhotoManager : public Basalt::Singleton<PhotoManager> {
public:
    using IconList = std::vector<std::shared_ptr<Engine::Sprite>>;

    // Catalogue key -> group name.
    std::map<std::string, std::string, std::less<>> Groups;
    // Group name -> [Icon_Current, Icon_NotCurrent].
    std::map<std::string, IconList, std::less<>> Icons;

    // From the current branch's table (both empty without one). False, with an error logged and
    // Icons left as they were, when two groups share a name or a group has none.
    bool Init();
    bool Init(PhotoSetting& setting);

    // The group of a catalogue key; null for a key outside the catalogue (a landscape photo).
    const std::string* GetGroup(std::string_view _key) const;
    // The two icons of a group; null when there is no such group.
    const IconList* GetIcons(std::string_view _key) const;

private:
    friend class Basalt::Singleton<PhotoManager>;
    PhotoManager() = default;
};

}  // namespace Tarn
