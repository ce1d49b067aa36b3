#pragma once
// The on-screen back button of the Common root. It follows the top of the back stack: shown
// while the top target can go back and wants the button, hidden otherwise, with the cross
// picture for puzzles entered with CloseButton or SemiTransparent. A tap, or the gamepad's
// cancel button, asks the back stack to go back. IsLock (set by drags) makes taps do nothing,
// except during an item drag, whose back puts the item back first (BackManager);
// RequestShowBackUIEvent and RequestHideBackUIEvent show or hide it outright.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Common/AnimationTrigger.h"
#include "game/UI/Common/BackButtonStyle.h"
#include "game/UI/Common/BackUIAnimation.h"

namespace Tarn::Inputs {
class IBackTarget;
}

namespace Tarn::UI {

struct RequestShowBackUIEvent;
struct RequestHideBackUIEvent;

class BackUIHandler : public Engine::MonoBehaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
public:
    // Gamepad cancel presses and releases count once per this many seconds (unscaled).
    static constexpr double kGamepadThrottle = 1.0;

    BackUIAnimation m_animation;
    Common::AnimationTrigger m_btnDown;
    Common::AnimationTrigger m_btnUp;
    std::string m_backBtnDown;
    std::string m_backBtnUp;

    bool IsLock = false;
    std::function<void()> OnClicked;

    // Once, by the Common root when it is created; later calls do nothing.
    void Init();
    void Destroy();
    void HandleButton(Inputs::IBackTarget* current);
    Engine::Task<void> SetButtonState(Inputs::IBackTarget* current);
    void ObserveStateChange(Inputs::IBackTarget* current);

    static BackButtonStyle GetButtonStyle(const Inputs::IBackTarget* target);
    // For a puzzle: a value whenever its enter type changes (read once per frame); otherwise
    // nothing ever.
    static Engine::Rx::Observable<bool> GetEnterTypeObservable(Inputs::IBackTarget* target);

    void OnPointerDown(Engine::PointerEventData&) override { PointerDown(); }
    void OnPointerUp(Engine::PointerEventData&) override { PointerUp(); }
    void OnPointerClick(Engine::PointerEventData&) override { PointerClick(); }
    // The same without event data (the gamepad's cancel button).
    void PointerDown();
    void PointerUp();
    void PointerClick();

    void HandleRequestShowBackUIEvent(const RequestShowBackUIEvent&);
    void HandleRequestHideBackUIEvent(const RequestHideBackUIEvent&);

    bool initialized() const { return _initialized; }
    BackUIAnimation& animation() { return m_animation; }

    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<BackUIHandler>& t);

private:
    Engine::Task<void> RunQuietly(Engine::Task<void> fade);
    void DisposeWatch();

    bool _initialized = false;
    Engine::Rx::Subscription _backable;
    std::vector<Engine::Rx::Subscription> _observ;
    Engine::InterfaceRef<Inputs::IBackTarget> m_watched;
    int m_changedFrame = -1;  // the frame the watched target last changed; -1: no reaction due
    double m_lastPress = -1e9;
    double m_lastRelease = -1e9;
};

}  // namespace Tarn::UI
