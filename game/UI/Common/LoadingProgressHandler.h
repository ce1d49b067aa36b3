#pragma once
// A percentage loading counter: SetRatio moves the target, and each frame the shown number
// climbs towards it by a random step; reaching 100 runs the completion once per Show. Scene
// bindings drive it.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/TweenParam.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tarn::UI {

class LoadingProgressHandler : public Engine::MonoBehaviour {
public:
    static constexpr int MAX_NUMBER = 100;

    Engine::Ref<Engine::Text> m_number;
    // The step range per frame: from m_minSpeed up to, not including, m_maxSpeed.
    int m_minSpeed = 10;
    int m_maxSpeed = 20;
    Engine::Ref<Engine::CanvasGroup> m_canvas;
    Utilities::TweenParam m_tweenIn{1.0f};
    Utilities::TweenParam m_tweenOut{1.0f};
    std::function<void()> CompleteEvent = [] {};

    float FadeOutTime() const { return m_tweenOut.Time; }
    int Current() const { return m_current; }
    int Target() const { return m_target; }
    bool IsEnable() const { return m_isEnable; }

    void Show(bool isTween, float delay, std::function<void()> fnCompleted);
    void Hidden(bool isTween);
    // progress 0..1 of the load.
    void SetRatio(float progress);
    void Progress(int number);

    static void Reflect(Engine::TypeBuilder<LoadingProgressHandler>& t);

    void Awake() override { Hidden(false); }
    void Update() override;

private:
    int m_current = 0;
    int m_target = 0;
    bool m_isEnable = false;
    Engine::Tween m_fade;
};

}  // namespace Tarn::UI
