#pragma once
// Whether the panorama is being dragged, for the cursor's drag picture: true from a drag that
// turned the camera until the touch or mouse drag ends. Listens while it lives.
#include <memory>

#include "engine/core/Lifetime.h"

namespace Tarn::Controllers {
struct CameraDragEvent;
}
namespace Tarn::Inputs {
class DragEndEvent;
}

namespace Tarn::UI {

class CursorDragReciever {
public:
    CursorDragReciever();
    ~CursorDragReciever();
    CursorDragReciever(const CursorDragReciever&) = delete;
    CursorDragReciever& operator=(const CursorDragReciever&) = delete;

    bool IsDragging = false;

    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnCameraDrag(const Controllers::CameraDragEvent& e);
    void OnDragEnd(const std::shared_ptr<Inputs::DragEndEvent>& e);

    Engine::Lifetime m_life;
};

}  // namespace Tarn::UI
