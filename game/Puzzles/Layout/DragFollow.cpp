/*
 * Eases a dragged piece toward the pointer, one smoothing step per call, while the caller keeps
 * the velocity between calls.
 */
#include "game/Puzzles/Layout/DragFollow.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarn::Puzzles {

void FollowPointer(Engine::MonoBehaviour& piece, const Engine::PointerEventData& eventData,
                   Engine::Vector3& velocity, float smoothTime) {
    auto* rect = piece.GetComponent<Engine::RectTransform>();
    Engine::Vector3 worldPoint;
    if (!rect || !Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                     rect, eventData.position, eventData.pressEventCamera(), worldPoint))
        return;
    // SmoothDamp both reads and updates velocity, so the caller must pass the same variable on the
    // next call or the motion loses its momentum. The infinite maximum speed means no cap.
    piece.transform()->SetPosition(Engine::Vector3::SmoothDamp(piece.transform()->position(), worldPoint, velocity,
                                                               smoothTime, std::numeric_limits<float>::infinity(),
                                                               Engine::Time::deltaTime()));
}

}  // namespace Tarn::Puzzles
