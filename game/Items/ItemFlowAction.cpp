/*
 * Names the four fields that data can fill in, with Mode and DetailType marked to go as numbers.
 */
#include "game/Items/ItemFlowAction.h"

namespace Tarn::Items {

void ItemFlowAction::Reflect(Engine::TypeBuilder<ItemFlowAction>& t) {
    t.Field("Key", &ItemFlowAction::Key);
    t.Field("Actions", &ItemFlowAction::Actions);
    t.Field("Mode", &ItemFlowAction::Mode).EnumsAsNumbers();
    t.Field("DetailType", &ItemFlowAction::DetailType).EnumsAsNumbers();
}

}  // namespace Tarn::Items
