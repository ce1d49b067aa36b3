#pragma once
// The scene's pointer event hub: it asks every enabled raycaster what lies under a pointer and
// sorts the hits (topmost first), and once per frame lets its input module turn the frame's
// touches and mouse into pointer events.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public MonoBehaviour {
public:
    // The most recently enabled event system; null when none is enabled.
    static EventSystem* current();

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold() const { return m_pixelDragThreshold; }
    void SetPixelDragThreshold(int px) { m_pixelDragThreshold = px; }
    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* go) { m_selected = go; }

    // Every hit under the pointer, sorted: cameras of higher depth, then overlay canvases by sort
    // order and render order, then sort order, then draw depth within one canvas tree, then
    // distance, then the order the raycaster reported.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);
    // Whether the pointer (a finger id, or -1 for the mouse) is over an object the event system
    // reaches.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    BaseInputModule* currentInputModule() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int m_pixelDragThreshold = 10;
    Ref<GameObject> m_selected;
};

}  // namespace Engine
