/*
 * Keeps the held items as an ordered list of pointers to rows of the current branch's item table,
 * and owns none of those rows. The list, row and flow-action forms of adding and removing all end
 * in the single-key AddItem or RemoveItem. Those two change the list first, then raise the item
 * event and last the audio event, so a handler that reads the list finds it up to date.
 */
#include "game/Items/ItemRepository.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/AudioEventStrings.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"

namespace Tarn::Items {

namespace {

// Looked up on each call rather than kept, so the answer follows the current branch; null when
// there is no branch or it has no item table.
ItemSetting* Table() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Item.get() : nullptr;
}

void RaiseAudio(std::string name) {
    Utilities::DomainEvents::Raise(std::make_shared<Utilities::ItemAudioEvent>(std::move(name)));
}

}  // namespace

void ItemRepository::Init() {
    m_item.clear();
}

void ItemRepository::Clear() {
    m_item.clear();
}

bool ItemRepository::AddItem(const std::string& key, bool overwriteDetailType, ItemDetailType detailType,
                             std::shared_ptr<std::vector<Common::ResultEvent>> actions) {
    ItemSetting* table = Table();
    // The table's key set decides; its lookup map answers the same question without a copy.
    if (!table || !table->GetInfo(key)) {
        Engine::Debug::LogWarning("Item " + key + " not exist in database!");
        return false;
    }
    // Refused before the row is touched, so adding a held item again leaves its detail type as it
    // was.
    if (HasItem(key)) return false;
    ItemData* row = table->Get(key);
    if (!row) return false;
    // Written to the shared row before the event goes out, because the storage bar's handler reads
    // DetailType from the table to decide whether a card is shown.
    if (overwriteDetailType) row->DetailType = detailType;
    m_item.push_back(row);
    Utilities::DomainEvents::Raise(AddItemEvent{key, std::move(actions)});
    RaiseAudio(Utilities::AudioEventStrings::GetGetItemEventStr(key));
    return true;
}

void ItemRepository::AddItem(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) AddItem(key, false, ItemDetailType::DescPage, nullptr);
}

void ItemRepository::AddItem(const ItemData& item) {
    AddItem(item.Key(), false, ItemDetailType::DescPage, nullptr);
}

void ItemRepository::AddItem(const std::vector<ItemFlowAction>& entries, GameFlow::FlowMode mode) {
    for (const ItemFlowAction& entry : entries) {
        if (entry.Mode != mode) continue;
        // Each entry's actions are copied into a new shared vector, so the event does not depend
        // on the caller's list staying alive.
        I()->AddItem(entry.Key, true, entry.DetailType,
                     std::make_shared<std::vector<Common::ResultEvent>>(entry.Actions));
    }
}

void ItemRepository::RemoveItem(const std::string& key) {
    // AddItem refuses duplicates, so erasing the first match is enough; the others keep their
    // order.
    auto it =
        std::find_if(m_item.begin(), m_item.end(), [&](const ItemData* row) { return row->Key() == key; });
    if (it != m_item.end()) m_item.erase(it);
    Utilities::DomainEvents::Raise(RemoveItemEvent{key});
    RaiseAudio(Utilities::AudioEventStrings::GetUseItemEventStr(key));
}

void ItemRepository::RemoveItem(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) RemoveItem(key);
}

void ItemRepository::RemoveItem(const std::vector<ItemFlowAction>& entries, GameFlow::FlowMode mode) {
    for (const ItemFlowAction& entry : entries)
        if (entry.Mode == mode) RemoveItem(entry.Key);
}

bool ItemRepository::HasItems(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        if (!HasItem(key)) return false;
    return true;
}

bool ItemRepository::HasItem(std::string_view key) const {
    return std::any_of(m_item.begin(), m_item.end(), [&](const ItemData* row) { return row->Key() == key; });
}

}  // namespace Tarn::Items
