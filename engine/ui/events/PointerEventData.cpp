/*
 * Keeps the pressed object and its predecessor, and finds cameras through the raycaster behind a
 * hit.
 */
#include "engine/ui/events/PointerEventData.h"

#include "engine/ui/events/BaseRaycaster.h"

namespace Engine {

void PointerEventData::SetPointerPress(GameObject* go) {
    // Setting the same object again must not overwrite lastPress; a release sets null, which moves
    // the released object there.
    if (m_pointerPress.get() == go) return;
    m_lastPress = m_pointerPress;
    m_pointerPress = go;
}

IEventCamera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

IEventCamera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

}  // namespace Engine
