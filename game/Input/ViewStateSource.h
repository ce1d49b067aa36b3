#pragma once
// Where ViewState reads from: the code that plays view transitions and owns the view cameras
// sets it (tests set their own).
#include <functional>

namespace Engine {
class Camera;
}

namespace Tarn::Inputs::ViewState {

struct Source {
    std::function<bool()> transitionPlaying;
    std::function<Engine::Camera*()> activeCamera;
};
void SetSource(Source source);

}  // namespace Tarn::Inputs::ViewState
