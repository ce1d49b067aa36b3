#pragma once
// Items shown on a point by the state of layout positions: each slot item is active exactly
// while its position is active and holds that item.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/Layout/LayoutSlotInfo.h"

namespace Tarn {

struct SlotItem {
    std::string ItemKey;
    Engine::Ref<Engine::GameObject> Target;

    static void Reflect(Engine::TypeBuilder<SlotItem>& t);
};

struct LayoutParam {
    Layout::LayoutSlotInfo LayoutSlotInfo;
    std::vector<SlotItem> SlotItems;

    static void Reflect(Engine::TypeBuilder<LayoutParam>& t);
};

class NPLayoutHandler : public Engine::MonoBehaviour {
public:
    std::vector<LayoutParam> LayoutParams;

    void UpdateLayout();

    static void Reflect(Engine::TypeBuilder<NPLayoutHandler>& t);
};

}  // namespace Tarn
