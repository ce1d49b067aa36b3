#pragma once
// Shows the item cards one at a time, in request order. Each request keeps its own finished
// callback (run after its card); OnPerformItemToStorageFinished runs once the queue is empty.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/Items/ItemDetailObject.h"

namespace Tarn::Items {

class IItemStorageManager;

class ItemDetailDisplayer : public Engine::MonoBehaviour {
public:
    static constexpr const char* kDetailPrefabKey = "Templates/Items/ItemDetail";

    struct Info {
        std::string Key;
        ItemDetailObject::Actions ExitActions;
        ItemDetailObject::ExitType ExitType = ItemDetailObject::ExitType::ToStorage;
        std::function<void()> Finished;
    };

    std::deque<Info> m_queue;
    bool m_isPerforminig = false;
    IItemStorageManager* m_itemStorageManager = nullptr;
    std::function<void()> OnPerformItemToStorageFinished;
    std::string m_detailPrefabKey = kDetailPrefabKey;

    bool IsPerforminig() const { return m_isPerforminig; }
    void Display(const std::string& itemKey, std::function<void()> fnFinished,
                 ItemDetailObject::Actions exitActions);
    void FadeOnlyDisplay(const std::string& itemKey);
    void DisplayNextAddItem();
    void SetItemStorageManager(IItemStorageManager* manager) { m_itemStorageManager = manager; }
    // The card on screen, if any.
    ItemDetailObject* Current() const { return m_current.get(); }

    static void Reflect(Engine::TypeBuilder<ItemDetailDisplayer>& t);

private:
    void OnCardFinished(std::function<void()> fnFinished);
    Engine::Ref<ItemDetailObject> m_current;
};

}  // namespace Tarn::Items
