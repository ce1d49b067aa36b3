#pragma once
// Turns the panorama while a dragged icon is held near a screen edge, one step per frame, so
// that targets out of view can be reached. Nothing is sent while a puzzle runs.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Items {

class ItemObject;

class ItemDragEdgeDetector : public Engine::MonoBehaviour {
public:
    static constexpr float kEplision = 0.0001f;

    Engine::Ref<ItemObject> m_itemObject;
    float m_margin = 50;
    float m_speed = 1;
    bool m_isDetecting = false;

    // The turn step for a screen point on a W x H screen (zero inside the margins).
    Engine::Vector2 EdgeStep(Engine::Vector2 point, float width, float height) const;
    // Raises the step for the point unless it is too small or a puzzle runs.
    void Detect(Engine::Vector2 point);

    void Update() override;

    static void Reflect(Engine::TypeBuilder<ItemDragEdgeDetector>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBeginDrag(ItemObject*) { m_isDetecting = true; }
    void OnEndDrag(ItemObject*) { m_isDetecting = false; }
};

}  // namespace Tarn::Items
