#pragma once
// A drop target for a dragged item icon.
namespace Tarn::Items {

class ItemObject;

class IItemInteractivable {
public:
    virtual ~IItemInteractivable() = default;
    virtual void OnHoverEnter(ItemObject* item) = 0;
    virtual void OnHover(ItemObject* item) = 0;
    virtual void OnHoverOver(ItemObject* item) = 0;
    virtual void OnEndDrag(ItemObject* item) = 0;
    virtual bool Interactivable() const = 0;
};

}  // namespace Tarn::Items
