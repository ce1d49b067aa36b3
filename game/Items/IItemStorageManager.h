#pragma once
// What the item card's displayer may ask of the backpack bar.
namespace Tarn::Items {

class ItemStorageSlot;

class IItemStorageManager {
public:
    virtual ~IItemStorageManager() = default;
    virtual ItemStorageSlot* GetEmptySlot() = 0;
};

}  // namespace Tarn::Items
