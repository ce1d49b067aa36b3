#pragma once
// A self-contained dialog with Confirm, Cancel and Refresh tap areas (2D colliders) over its own
// blur backdrop. It is a back target from the end of its fade-in to the end of its fade-out; the
// back key runs its back callback and the back stack removes it (hiding it is the callback's
// work). Scene bindings drive it.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/Input/BackSystem/IBackTarget.h"

class BlurMask;

namespace Engine {
class BoxCollider2D;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tarn::UI {

class DialogHandler : public Engine::MonoBehaviour, public Inputs::IBackTarget {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::CanvasGroup> m_canvas;
    Engine::Ref<BlurMask> m_mask;
    Engine::Ref<Engine::Text> m_message;
    float m_timeFadeIn = 0.5f;
    float m_timeFadeOut = 0.5f;
    Engine::Ref<Engine::BoxCollider2D> m_cancel;
    Engine::Ref<Engine::BoxCollider2D> m_confirm;
    Engine::Ref<Engine::BoxCollider2D> m_refresh;
    Action CancelEvent = [] {};
    Action ConfirmEvent = [] {};
    Action RefreshEvent = [] {};
    Action backAction = [] {};

    // Un-blurred at once, transparent and inactive.
    void Init();
    void Confirm(const std::string& message, Action fnConfirm);
    void Cancel(const std::string& message, Action fnCancel);
    void All(const std::string& message, Action fnConfirm, Action fnCancel);
    void Refresh(const std::string& message, Action fnRefresh);
    void SetConfirm(bool isShow, Action fnEvent);
    void SetCancel(bool isShow, Action fnEvent);
    void SetRefresh(bool isShow, Action fnEvent);
    // Fades in; on the back stack, with backEvent as the back callback, once it is in.
    void Show(const std::string& message, Action backEvent);
    // Fades out (and un-blurs when asked); off the back stack when the canvas is out.
    void Hidden(bool isFadeMask, Action fnFadeCanvasEnd, Action fnFadeMaskEnd);
    // Blurs or un-blurs the backdrop at once.
    void SetMask(bool isBlur);
    void TriggerConfirm();
    void TriggerCancel();
    void TriggerRefresh();

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Dialog; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "DialogHandler"; }

    static void Reflect(Engine::TypeBuilder<DialogHandler>& t);

private:
    static void SetArea(Engine::BoxCollider2D* area, bool isShow);

    // The running canvas fade: a newer show or hide cuts it, so an old fade-in cannot push the
    // dialog after it has been hidden.
    Engine::Tween m_fade;
};

}  // namespace Tarn::UI
