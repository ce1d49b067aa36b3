#pragma once
// Told when an icon of the bar starts and stops being dragged.
namespace Tarn::Items {

class IItemDragHandler {
public:
    virtual ~IItemDragHandler() = default;
    virtual void HandleOnItemBeginDrag() = 0;
    virtual void HandleOnItemEndDrag() = 0;
};

}  // namespace Tarn::Items
