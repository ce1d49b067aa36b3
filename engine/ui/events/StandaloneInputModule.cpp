/*
 * Turns the frame's touches or mouse state into handler calls, keeping one PointerEventData per
 * pointer id between frames. For each pointer the position and the object under it are refreshed
 * first; press and release, hover and drag then work on that same data. The order matters, because
 * a press picks the drag target that the drag step reads. Handlers can destroy objects while they
 * run, so objects are held in Refs and read again after calls.
 */
#include "engine/ui/events/StandaloneInputModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {

namespace {
// Null for a null object and for a root, which is what ends the upward walks below.
GameObject* Parent(GameObject* go) {
    Transform* p = go ? go->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

// The nearest object that is a or an ancestor of a and also b or an ancestor of b; null when
// either is null or they share no root. If b is a child of a, the result is a itself.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = Parent(x))
        for (GameObject* y = b; y; y = Parent(y))
            if (x == y) return x;
    return nullptr;
}

bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Squares are compared, so no root is needed: with a threshold of 10, a move of (6, 8) gives
    // 36 + 64 = 100 and just starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}
}  // namespace

PointerEventData& StandaloneInputModule::Data(int id) {
    // Looking up a new id inserts an empty slot, filled below. Adding other ids does not move
    // existing data, so ProcessMouseEvent can hold the left pointer's reference while it asks for
    // the others.
    auto& slot = m_pointerData[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = m_pointerData.find(pointerId);
    return it == m_pointerData.end() ? nullptr : it->second.get();
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerEnter.get() != nullptr;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    // Cleared first, so that without an event system or a hit the pointer is over nothing instead
    // of over last frame's object.
    data.pointerCurrentRaycast.Clear();
    EventSystem* es = EventSystem::current();
    if (!es) return;
    es->RaycastAll(data, m_raycastResults);
    // The order RaycastAll leaves decides: the first result that still has an object wins.
    for (auto& r : m_raycastResults)
        if (r.gameObject) {
            data.pointerCurrentRaycast = r;
            break;
        }
    m_raycastResults.clear();
}

void StandaloneInputModule::Process() {
    // Any touch this frame, even one that just ended, keeps the mouse from being processed as
    // well.
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    // By index, each touch copied: a handler may destroy this module or reset the input, and the
    // list itself changes only between frames, so no copy of the whole list is needed.
    const std::vector<Touch>& touches = Input::touches();
    bool any = false;
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch touch = touches[i];
        any = true;
        // Tells after ProcessPress whether a handler destroyed this module.
        Ref<StandaloneInputModule> self(this);
        PointerEventData& data = Data(touch.fingerId);
        data.Reset();
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A new finger has no earlier position to measure from, so its first delta is zero; moving
        // from (100, 50) to (104, 53) then gives (4, 3).
        data.delta = pressed ? Vector2::zero() : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        // A canceled touch is released over no object, whatever lies beneath it.
        if (touch.phase == TouchPhase::Canceled)
            data.pointerCurrentRaycast.Clear();
        else
            Raycast(data);
        ProcessPress(data, pressed, released, true);
        // The data belongs to this module's map, so neither may be touched any more. Returning
        // true also keeps Process from going on to the mouse on a destroyed module.
        if (!self) return true;
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // A finger's state ends with its release; the same id starts from fresh data next
            // time.
            m_pointerData.erase(touch.fingerId);
        }
    }
    return any;
}

void StandaloneInputModule::ProcessMouseEvent() {
    Vector3 mp = Input::mousePosition();
    Vector2 pos{mp.x, mp.y};
    PointerEventData& left = Data(kMouseLeftId);
    left.Reset();
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    Raycast(left);
    // One cast serves all three buttons, since they share a position. The copy also keeps the hit
    // for the scroll step after the handlers have run.
    RaycastResult hit = left.pointerCurrentRaycast;
    // The order must match both Input's button numbers and InputButton, because b is used as each:
    // 1 is right, 2 is middle.
    const int ids[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int b = 0; b < 3; ++b) {
        PointerEventData& data = Data(ids[b]);
        if (b > 0) {
            data.Reset();
            data.delta = pos - data.position;
            data.position = pos;
            data.scrollDelta = left.scrollDelta;
            data.pointerCurrentRaycast = hit;
            data.button = static_cast<PointerEventData::InputButton>(b);
        }
        ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
        // The per-frame hover update runs for the left pointer alone, so moving over an object
        // does not raise enter and exit three times.
        if (b == 0) ProcessMove(data);
        ProcessDrag(data);
    }
    if (left.scrollDelta.sqrMagnitude() > 0) {
        GameObject* scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(hit.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(scrollHandler, &IScrollHandler::OnScroll, left);
    }
}

// Runs the press half, then the release half; both run when a button went down and up within one
// frame. The raw pointer `over` is taken from overRef again after handler calls, since a handler
// may have destroyed the object.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* over = data.pointerCurrentObject();
    Ref<GameObject> overRef(over);
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.dragging = false;
        // Set again at each press, before OnInitializePotentialDrag is sent, so a handler that
        // switches it off does so for this press only.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A finger does not hover before it lands, so enter is sent here, ahead of pointer down.
        // The mouse gets its enter from ProcessMove.
        if (isTouch && data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
        over = overRef.get();
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, &IPointerDownHandler::OnPointerDown, data);
        over = overRef.get();
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!newPressed) newPressed = newClick;
        float time = Time::unscaledTime();
        // Must be compared before SetPointerPress below changes lastPress, which holds the object
        // of the previous release. Presses on one object at 5.0 s and 5.2 s count 2; another at
        // 5.6 s starts again at 1.
        if (newPressed && newPressed == data.lastPress()) {
            data.clickCount = time - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.SetPointerPress(newPressed);
        data.pointerClick = newClick;
        data.rawPointerPress = over;
        data.clickTime = time;
        // Only a candidate for now: dragging stays false until ProcessDrag sees enough movement.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
    }
    if (released) {
        over = overRef.get();
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), &IPointerUpHandler::OnPointerUp, data);
        over = overRef.get();
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* click = data.pointerClick.get();
        // Handlers are compared, not the objects hit: pressing a button's label and releasing over
        // its icon still clicks when both lead to the same click handler.
        if (click && click == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, data);
        over = overRef.get();
        // Drop is sent before the press state is cleared and before end drag, so a drop handler
        // can still read the pressed and the dragged object.
        if (data.pointerDrag.get() && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, &IDropHandler::OnDrop, data);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
        data.pointerClick.Reset();
        // By now pointerPress is cleared, but pointerDrag and dragging are still set while
        // OnEndDrag runs.
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, data);
        data.dragging = false;
        data.pointerDrag.Reset();
        if (isTouch) {
            // A lifted finger leaves whatever it was over.
            ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(data.pointerEnter.get(),
                                                                 &IPointerExitHandler::OnPointerExit, data);
            data.pointerEnter.Reset();
        } else if (data.pointerEnter.get() != overRef.get()) {
            HandlePointerExitAndEnter(data, overRef.get());
        }
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentObject());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag.get()) return;
    EventSystem* es = EventSystem::current();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        // OnBeginDrag still sees dragging as false; the flag is set once it returns.
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), &IBeginDragHandler::OnBeginDrag,
                                                  data);
        data.dragging = true;
    }
    if (!data.dragging) return;
    if (data.pointerPress() != data.pointerDrag.get()) {
        // The drag takes over: the pressed object is released and will not be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), &IPointerUpHandler::OnPointerUp, data);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), &IDragHandler::OnDrag, data);
}

// Exits the objects left behind, innermost first, then enters the new ones from the target
// upwards. Common ancestors get neither: going from Panel/A to Panel/B exits A and enters B, while
// Panel stays hovered.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    Ref<GameObject> target(newEnterTarget);
    if (!newEnterTarget || !data.pointerEnter.get()) {
        // The list is moved out, so the loop does not depend on data.hovered while handlers run.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), &IPointerExitHandler::OnPointerExit, data);
        if (!target) {
            data.pointerEnter.Reset();
            return;
        }
    }
    newEnterTarget = target.get();
    if (!newEnterTarget) return;
    if (data.pointerEnter.get() == newEnterTarget) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnterTarget);
    Ref<GameObject> commonRef(commonRoot);
    if (GameObject* old = data.pointerEnter.get()) {
        // The chain is gathered before any handler is called, because a handler may reparent or
        // destroy objects and so break the walk up.
        std::vector<Ref<GameObject>> chain;
        for (GameObject* go = old; go && go != commonRoot; go = Parent(go)) chain.emplace_back(go);
        for (auto& g : chain) {
            ExecuteEvents::Execute<IPointerExitHandler>(g.get(), &IPointerExitHandler::OnPointerExit, data);
            std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h == g; });
        }
    }
    // Set before the enter handlers run, so they already see the new target in the data.
    data.pointerEnter = target;
    std::vector<Ref<GameObject>> chain;
    for (GameObject* go = target.get(); go && go != commonRef.get(); go = Parent(go)) chain.emplace_back(go);
    for (auto& g : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), &IPointerEnterHandler::OnPointerEnter, data);
        data.hovered.push_back(g);
    }
}

}  // namespace Engine
