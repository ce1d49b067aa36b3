#pragma once
// A drop target that consumes the items it lists and refuses the others.
#include <string>
#include <vector>

#include "game/Items/ItemInteractivableBasic.h"

namespace Tarn::Items {

class ItemInteractivable : public ItemInteractivableBasic {
public:
    std::vector<std::string> AllowItems;

    void OnEndDrag(ItemObject* item) override;

    static void Reflect(Engine::TypeBuilder<ItemInteractivable>& t);
};

}  // namespace Tarn::Items
