#pragma once
// Debug panel for items: a key field and buttons to add, remove and clear items and to open and
// close the backpack bar (its own, else the loaded in-game root's). Drawn only while Debug is set.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Items {

class ItemStorageController;

class ItemTest : public Engine::MonoBehaviour {
public:
    bool Debug = false;
    Engine::Ref<ItemStorageController> BackpackController;
    std::string m_newItemKey;

    void OnGUI();

    static void Reflect(Engine::TypeBuilder<ItemTest>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarn::Items
