/*
 * Finds an item's alternative images by key and describes the item row and its image entries to
 * the reflection system.
 */
#include "game/Items/ItemData.h"

#include "engine/render/SpriteCodec.h"

namespace Tarn::Items {

// A linear search in list order, so the first of two entries with the same key wins. The pointer
// refers into SubImages and is valid only until that list changes.
const ItemLanguageInfo* ItemData::GetLanguageInfo(std::string_view key) const {
    for (const ItemLanguageInfo& info : SubImages)
        if (info.Key == key) return &info;
    return nullptr;
}

const std::string* ItemData::GetSubImage(std::string_view key) const {
    const ItemLanguageInfo* info = GetLanguageInfo(key);
    // Points at the entry's own Path, with the same lifetime; an entry with an empty path still
    // gives a non-null result.
    return info ? &info->Path : nullptr;
}

void ItemLanguageInfo::Reflect(Engine::TypeBuilder<ItemLanguageInfo>& t) {
    t.Field("Key", &ItemLanguageInfo::Key);
    t.Field("Path", &ItemLanguageInfo::Path);
}

void ItemData::Reflect(Engine::TypeBuilder<ItemData>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("DetailType", &ItemData::DetailType);
    t.Field("ClickType", &ItemData::ClickType);
    t.Field("IsHidden", &ItemData::IsHidden);
    t.Field("BagImage", &ItemData::BagImage);
    t.Field("DetailImage", &ItemData::DetailImage);
    t.Field("Name", &ItemData::Name);
    t.Field("Desc", &ItemData::Desc);
    t.Field("PhotoText", &ItemData::PhotoText);
    t.Field("SubImages", &ItemData::SubImages);
    t.Field("PickupSound", &ItemData::PickupSound);
    t.Field("PutbackSound", &ItemData::PutbackSound);
    t.Field("ClickSound", &ItemData::ClickSound);
}

}  // namespace Tarn::Items
