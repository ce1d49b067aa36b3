#pragma once
// A set of chip items that together feed a chip puzzle. ChipDeckImages[n-1] pictures a deck of
// n collected chips.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"

namespace Engine {
class Sprite;
}

namespace Tarn::Items {

class ItemChipGroup {
public:
    std::string ChipGroup;
    std::vector<std::string> ItemKeys;
    std::string PuzzleKey;
    std::vector<std::shared_ptr<Engine::Sprite>> ChipDeckImages;

    static void Reflect(Engine::TypeBuilder<ItemChipGroup>& t);
};

}  // namespace Tarn::Items
