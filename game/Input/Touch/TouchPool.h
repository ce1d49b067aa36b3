#pragma once
// The finger records in use, by finger id, and a free list to take new ones from.
#include <memory>
#include <span>
#include <vector>

#include "game/Input/Touch/Touch.h"

namespace Tarn::Inputs::Touch {

class TouchPool {
public:
    explicit TouchPool(int capacity = 16);

    std::span<const std::shared_ptr<Touch>> Touches() const { return usedTouches; }

    // The used record of the finger, else a new one (from the free list) with that id.
    std::shared_ptr<Touch> FindOrCreateTouch(int fingerId);
    // The used record of the finger, or null.
    std::shared_ptr<Touch> FindTouch(int fingerId) const;
    // Drops every used record whose phase is Ended. Dropped records are not reused: whoever
    // still holds one keeps its last values.
    void FreeEndedTouches();
    // The last free record (removed from the free list), or a new one when it is empty.
    std::shared_ptr<Touch> NewTouch();
    // Resets the record and returns it to the free list.
    void FreeTouch(const std::shared_ptr<Touch>& touch);

    std::vector<std::shared_ptr<Touch>> usedTouches;
    std::vector<std::shared_ptr<Touch>> freeTouches;
};

}  // namespace Tarn::Inputs::Touch
