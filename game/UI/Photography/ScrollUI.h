#pragma once
// An authoring record of one dial list and the item it starts on.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/ScrollSnapList.h"

namespace Tarn::UI::Photography {

struct ScrollUI {
    Engine::Ref<Engine::ScrollSnapList> ScrollSnapController;
    int Default = 0;

    // The list starts on Default.
    void OnValueChange();
    // (object name, item index) of the list's items; none without a list.
    std::vector<std::pair<std::string, int>> getNameIndice() const;

    static void Reflect(Engine::TypeBuilder<ScrollUI>& t);
};

// An empty request record; nothing raises or reads it.
class RequestPhotographyActivate {};

}  // namespace Tarn::UI::Photography
