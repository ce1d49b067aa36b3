#include "game/Items/ItemData.h"

namespace Tarn::Items {

void ItemData::Reflect(Engine::TypeBuilder<ItemData>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("DetailType", &ItemData::DetailType);
}

}  // namespace Tarn::Items
