#pragma once
// Keeps the datatable's gamepad flags that hint conditions read in step with the game: back
// possible, camera rotation allowed (not both Drag and Motion locked) and zoom allowed. Each is
// written when its source changes (polled once a frame) and after every datatable rebuild.
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"

namespace Engine {
class Object;
}
namespace Tarn::Datatable {
class DatatableManager;
}

namespace Tarn::UI {

class GamepadOverlayFlagsListener {
public:
    // The polls end with owner.
    explicit GamepadOverlayFlagsListener(const Engine::Object* owner) : m_owner(owner) {}
    ~GamepadOverlayFlagsListener() { Dispose(); }
    GamepadOverlayFlagsListener(const GamepadOverlayFlagsListener&) = delete;
    GamepadOverlayFlagsListener& operator=(const GamepadOverlayFlagsListener&) = delete;

    GamepadOverlayFlagsListener& Init();
    void SyncBackFlag();
    void SyncInputFlags();
    void Dispose();

    static Engine::Rx::Observable<Datatable::DatatableManager*> onDataTableRebuild();

private:
    const Engine::Object* m_owner;
    std::vector<Engine::Rx::Subscription> disposables;
};

}  // namespace Tarn::UI
