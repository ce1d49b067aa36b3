/*
 * Keeps one shared record per finger id in use, taken from the stock built at construction. A
 * record stays findable by its id until its phase is Ended and FreeEndedTouches drops it, after
 * which the same id gets another record.
 */
#include "game/Input/Touch/TouchPool.h"

namespace Tarn::Inputs::Touch {

TouchPool::TouchPool(int capacity) {
    usedTouches.reserve(static_cast<size_t>(capacity));
    freeTouches.reserve(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) freeTouches.push_back(std::make_shared<Touch>());
}

std::shared_ptr<Touch> TouchPool::FindOrCreateTouch(int fingerId) {
    if (auto t = FindTouch(fingerId)) return t;
    auto t = NewTouch();
    t->fingerId = fingerId;
    usedTouches.push_back(t);
    return t;
}

std::shared_ptr<Touch> TouchPool::FindTouch(int fingerId) const {
    for (const auto& t : usedTouches)
        if (t->fingerId == fingerId) return t;
    return nullptr;
}

void TouchPool::FreeEndedTouches() {
    // Runs from the back, so an erase shifts only entries already checked.
    for (size_t i = usedTouches.size(); i-- > 0;)
        if (usedTouches[i]->phase == TouchPhase::Ended)
            usedTouches.erase(usedTouches.begin() + static_cast<long>(i));
}

std::shared_ptr<Touch> TouchPool::NewTouch() {
    // Capacity is no limit: with a capacity of 2, a third finger gets a newly allocated record.
    if (freeTouches.empty()) return std::make_shared<Touch>();
    auto t = std::move(freeTouches.back());
    freeTouches.pop_back();
    return t;
}

void TouchPool::FreeTouch(const std::shared_ptr<Touch>& touch) {
    if (!touch) return;
    touch->Reset();
    freeTouches.push_back(touch);
}

}  // namespace Tarn::Inputs::Touch
