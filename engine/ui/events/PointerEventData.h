#pragma once
// The state of one pointer (a finger or a mouse button) as the event system tracks it from
// press to release, passed to every pointer handler.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class IEventCamera;

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object that took the press; setting it keeps the former one as lastPress.
    GameObject* pointerPress() const { return m_pointerPress.get(); }
    void SetPointerPress(GameObject* go);
    GameObject* lastPress() const { return m_lastPress.get(); }

    GameObject* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject.get(); }
    IEventCamera* enterEventCamera() const;
    IEventCamera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }

private:
    Ref<GameObject> m_pointerPress;
    Ref<GameObject> m_lastPress;
    bool m_used = false;
};

// Scene data names the pointer buttons (a click relay listens to one of them).
template <>
struct EnumInfo<PointerEventData::InputButton> {
    using enum PointerEventData::InputButton;
    static constexpr EnumEntry<PointerEventData::InputButton> entries[] = {
        {"Left", Left}, {"Right", Right}, {"Middle", Middle}};
};

}  // namespace Engine
