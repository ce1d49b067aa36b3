#pragma once
// Pointer events from the frame's touches, or from the mouse when no finger is down:
//   press:   enter (as needed), pointer down to the nearest down handler (else the click handler
//            becomes the pressed object), and a potential drag on the nearest drag handler;
//   move:    exit and enter along the hierarchy between the old and new object under the pointer;
//   drag:    begin drag once the pointer is the drag threshold away from its press, then drag;
//            a drag target other than the pressed object releases the press without a click;
//   release: pointer up, click (when released over the pressed click handler and still eligible),
//            drop on the nearest drop handler under the pointer, end drag; a finger also exits.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

struct Touch;

class StandaloneInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    // The tracked state of a pointer (null when it is not tracked).
    const PointerEventData* GetPointerData(int pointerId) const;

private:
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    PointerEventData& Data(int id);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

    std::map<int, std::unique_ptr<PointerEventData>> m_pointerData;
    std::vector<RaycastResult> m_raycastResults;
};

}  // namespace Engine
