#pragma once
// The photo index: the entries in the order added and the serial number the next landscape
// photo takes (it only grows, so keys stay unique).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Photo/Photo.h"

namespace Tarn::PhotographySystem {

class PhotoData {
public:
    std::vector<std::shared_ptr<Photo>> photoes;
    int32_t lastLandscapeSerialNumber = 0;

    // The first entry with this key (ordinal).
    bool FindPhotoByKey(std::string_view key, std::shared_ptr<Photo>& photo) const {
        for (const auto& p : photoes) {
            if (p && p->key() == key) {
                photo = p;
                return true;
            }
        }
        return false;
    }

    // Entries stored as null are dropped.
    void OnAfterDeserialize() { std::erase(photoes, nullptr); }

    static void Reflect(Engine::TypeBuilder<PhotoData>& t);
};

}  // namespace Tarn::PhotographySystem
