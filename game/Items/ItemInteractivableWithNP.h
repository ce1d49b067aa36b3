#pragma once
// A drop target that stands for an interactive point: the drop is offered through
// ItemInteractiveEvent and whoever answers decides. The item is consumed only on a reported
// success; a drop nobody answers while the event is raised counts as refused and the icon
// goes back to its slot.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Items/ItemInteractivableBasic.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::Items {

class ItemInteractivableWithNP : public ItemInteractivableBasic {
public:
    std::vector<std::string> AllowItems;
    Engine::Ref<NPHandlerBase> m_np;

    void OnEndDrag(ItemObject* item) override;

    static void Reflect(Engine::TypeBuilder<ItemInteractivableWithNP>& t);

protected:
    void Awake() override;

private:
    void OnResult(const Engine::Ref<ItemObject>& item, const std::string& key, bool success);
};

}  // namespace Tarn::Items
