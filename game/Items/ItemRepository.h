#pragma once
// The items the player holds, in the order they were added. The entries are the item table's
// own rows. Held in memory only: entering a chapter or continuing a save clears the list and
// the flow adds again what the replayed actions gave. Every addition raises AddItemEvent and
// the "Get_" audio moment; every removal RemoveItemEvent and the "Use_" one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/Singleton.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/FlowMode.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemDetailType.h"
#include "game/Items/ItemFlowAction.h"

namespace Tarn::Items {

class ItemRepository : public Basalt::Singleton<ItemRepository> {
public:
    static constexpr std::string_view STORE_KEY = "Item";

    void Init();
    void Clear();
    // The held list itself.
    std::vector<ItemData*>& GetPlayerItems() { return m_item; }

    // False, changing nothing, for a key the item table lacks (warned) or an item already held.
    // With overwriteDetailType the row's detail type becomes detailType for every later reader.
    bool AddItem(const std::string& key, bool overwriteDetailType, ItemDetailType detailType,
                 std::shared_ptr<std::vector<Common::ResultEvent>> actions);
    void AddItem(const std::vector<std::string>& keys);
    void AddItem(const ItemData& item);
    // The entries of that mode, each with its own detail type (forced) and exit actions.
    void AddItem(const std::vector<ItemFlowAction>& entries, GameFlow::FlowMode mode);

    // The events are raised also when the key was not held.
    void RemoveItem(const std::string& key);
    void RemoveItem(const std::vector<std::string>& keys);
    void RemoveItem(const std::vector<ItemFlowAction>& entries, GameFlow::FlowMode mode);

    // Every key held; true for an empty list.
    bool HasItems(const std::vector<std::string>& keys) const;
    bool HasItem(std::string_view key) const;

    std::vector<ItemData*> m_item;

private:
    friend class Basalt::Singleton<ItemRepository>;
    ItemRepository() = default;
};

}  // namespace Tarn::Items
