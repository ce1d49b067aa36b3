#pragma once
// A HUD icon that fades its canvas group in and out. While a fade runs the icon is locked: it
// ignores presses and its images take no raycasts.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarn::UI {

class Icon : public Engine::MonoBehaviour {
public:
    // The icon was pressed (not while locked).
    Engine::ListenerList<> ClickEvent{Engine::WalkRule::Live};
    float FadeTime = 0.5f;

    void Awake() override;

    virtual Engine::Task<void> Show(Engine::CancellationToken cancellation);
    // A canceled hide ends the wait at once and leaves the icon locked until a later show or
    // hide completes.
    virtual Engine::Task<void> Hidden(Engine::CancellationToken cancellation, bool immediate);
    // Fades to 0.7 and stays locked.
    Engine::Task<void> Semitransparent();
    void Show_Direct();
    void Hidden_Direct();
    void SyncCastImage();
    void OnButtonClicked();

    // Fully shown: the group's alpha is exactly 1.
    bool isShow() const;
    bool isLock() const { return m_isLock; }
    Engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.get(); }

    static void Reflect(Engine::TypeBuilder<Icon>& t);

protected:
    // Fades the group to `alpha`; throws OperationCanceledException when the token ends it.
    Engine::Task<void> FadeTo(float alpha, float duration, Engine::CancellationToken cancellation);

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    std::vector<Engine::Ref<Engine::Image>> m_targetImages;
    bool m_isLock = false;
};

}  // namespace Tarn::UI
