/*
 * Passes the record's default item on to its scroll list and reports the list's items by name.
 */
#include "game/UI/Photography/ScrollUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarn::UI::Photography {

void ScrollUI::OnValueChange() {
    if (Engine::ScrollSnapList* list = ScrollSnapController.get()) list->startingIndex = Default;
}

// Missing items are skipped without renumbering the rest: if item 1 of three is null, the result
// holds indices 0 and 2, which still fit GetItem.
std::vector<std::pair<std::string, int>> ScrollUI::getNameIndice() const {
    std::vector<std::pair<std::string, int>> out;
    Engine::ScrollSnapList* list = ScrollSnapController.get();
    if (!list) return out;
    for (int i = 0; i < list->itemCount(); ++i)
        if (Engine::RectTransform* item = list->GetItem(i)) out.emplace_back(item->gameObject()->name(), i);
    return out;
}

void ScrollUI::Reflect(Engine::TypeBuilder<ScrollUI>& t) {
    t.Field("ScrollSnapController", &ScrollUI::ScrollSnapController);
    t.Field("Default", &ScrollUI::Default);
}

}  // namespace Tarn::UI::Photography
