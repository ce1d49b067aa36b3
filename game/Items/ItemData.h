#pragma once
// An item, looked up by "Item/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Items {

class ItemData : public Settings::InfoBase {
public:
    ItemData() : InfoBase(Settings::BaseType::Item) {}

    static void Reflect(Engine::TypeBuilder<ItemData>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn::Items
