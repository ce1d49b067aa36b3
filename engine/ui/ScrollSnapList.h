#pragma once
// A list that settles on one item: the active children of its scroll rect's content are the
// items, and when a drag ends the content snaps so the item nearest the view's centre sits at the
// centre, along the scroll rect's axis (horizontal when it scrolls horizontally, else vertical).
// The list starts on `startingIndex`. A wheel notch over the list steps the selection one item
// the way the scroll rect moves its content (wheel up: the next item of a horizontal list), snapped
// after the frame's events. A snap that changes the selection raises OnItemSelected with the item's transform
// and index. Use Unrestricted movement: clamping would fight the snap at the ends.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {

class ScrollSnapList : public MonoBehaviour, public IScrollHandler {
public:
    std::string_view GetTypeName() const override { return "ScrollSnapList"; }

    int startingIndex = 0;

    // (item, index), after the content has moved to it.
    ListenerList<RectTransform*, int> OnItemSelected;

    int selectedIndex() const { return m_selected; }
    int itemCount() const;
    RectTransform* GetItem(int index) const;
    // Moves to the item (clamped into the list); raises OnItemSelected when the selection changed
    // and `notify` is on.
    void SelectIndex(int index, bool notify = true);
    // The item nearest the view's centre, or -1 without items.
    int NearestIndex() const;

    void Start() override;
    void LateUpdate() override;
    void OnScroll(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<ScrollSnapList>&);

private:
    ScrollRect* scrollRect() const { return GetComponent<ScrollRect>(); }
    // How far the content must move (in its parent's space) to centre the item.
    Vector2 OffsetToCentre(RectTransform* item) const;

    int m_selected = -1;
    bool m_wasDragging = false;
    int m_wheelSteps = 0;  // items the wheel asked for since the last snap
};

inline const RegisterComponent<ScrollSnapList> kScrollSnapListComponent;

}  // namespace Engine
