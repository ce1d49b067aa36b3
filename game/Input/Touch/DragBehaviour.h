#pragma once
// The one-finger drag recogniser: turns each move of the first finger (or the left mouse
// button) into a camera rotation in degrees (a drag over the screen height turns aspectFov x
// DragRotateSpeed degrees) and raises DragEndEvent at every touch end with the summed squared
// move distance. A drag that starts on an object outside targetLayers does not rotate.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Resolution/ResolutionChangeEvent.h"
#include "game/Input/DomainEvents/DragEndEvent.h"
#include "game/Input/Touch/TouchBehaviour.h"

namespace Tarn::Inputs::Touch {

class DragBehaviour : public TouchBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void TouchBegan(const std::shared_ptr<Touch>& touch) override;
    void TouchMoved(const std::shared_ptr<Touch>& touch) override;
    void TouchEnded(const std::shared_ptr<Touch>& touch) override;

    int targetLayers = -1;
    Engine::Vector3 m_rotationDeltaCache;
    std::shared_ptr<DragEndEvent> m_dragEndEventCache = std::make_shared<DragEndEvent>();
    float m_dragDelta = 0;
    bool m_isDragable = true;
    Engine::Vector2 CurrentResolution;

    static void Reflect(Engine::TypeBuilder<DragBehaviour>& t);

private:
    void OnResolutionChange(const Resolution::ResolutionChangeEvent& e) {
        CurrentResolution = e.newResolution;
    }
};

}  // namespace Tarn::Inputs::Touch
