#pragma once
// The photo catalogue at run time: the photo key of each interactive point and the group of each
// photo key, built from the branch's photo table at start-up.
#include <map>
#include <string>
#include <string_view>

#include "framework/Utilities/Singleton.h"

namespace Tarn {

class PhotoManager : public Basalt::Singleton<PhotoManager> {
public:
    // Rebuilds both maps; empty without a photo table.
    void Init();

    // The photo key of an interactive point's easter egg, or empty.
    std::string GetPhotoKey(std::string_view npKey) const;
    // The group a photo key sits in, or empty.
    std::string GetGroup(std::string_view photoKey) const;

private:
    friend class Basalt::Singleton<PhotoManager>;
    PhotoManager() = default;

    std::map<std::string, std::string, std::less<>> m_photoKeys;
    std::map<std::string, std::string, std::less<>> m_groups;
};

}  // namespace Tarn
