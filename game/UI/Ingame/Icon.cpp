/*
 * Fades an icon through its CanvasGroup and keeps presses out with m_isLock. Show, Hidden and
 * Semitransparent each take the lock, await FadeTo and then call SyncCastImage, which copies the
 * lock state to the images found in Awake. They differ in whether the lock is released before that
 * last call.
 */
#include "game/UI/Ingame/Icon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarn::UI {

void Icon::Awake() {
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    // The list is built once and includes inactive children; images added later are not switched
    // by SyncCastImage.
    m_targetImages.clear();
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true))
        m_targetImages.emplace_back(image);
}

bool Icon::isShow() const {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    return group && group->alpha() == 1.0f;
}

Engine::Task<void> Icon::FadeTo(float alpha, float duration, Engine::CancellationToken cancellation) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) co_return;
    // A zero or negative duration sets the alpha directly, without a tween and without looking at
    // the token.
    if (duration <= 0) {
        group->SetAlpha(alpha);
        co_return;
    }
    Engine::Tween tween = Engine::UITweens::DOFade(group, alpha, duration);
    co_await tween.AwaitCompletion(cancellation);
}

Engine::Task<void> Icon::Show(Engine::CancellationToken cancellation) {
    // A show is not cut short by its token: it always ends unlocked and fully visible.
    (void)cancellation;
    m_isLock = true;
    // An empty token is passed on purpose, so the unlock below is not skipped by a cancellation.
    co_await FadeTo(1, FadeTime, {});
    m_isLock = false;
    SyncCastImage();
}

Engine::Task<void> Icon::Hidden(Engine::CancellationToken cancellation, bool immediate) {
    m_isLock = true;
    try {
        co_await FadeTo(0, immediate ? 0 : FadeTime, cancellation);
    } catch (const Engine::OperationCanceledException&) {
        // Returning here skips both the unlock and the raycast update.
        co_return;
    }
    m_isLock = false;
    SyncCastImage();
}

Engine::Task<void> Icon::Semitransparent() {
    m_isLock = true;
    co_await FadeTo(0.7f, FadeTime, {});
    // The lock is still held, so this turns raycasts off; at 0.7 isShow() is also false.
    SyncCastImage();
}

void Icon::Show_Direct() {
    Show({}).Forget();
}

void Icon::Hidden_Direct() {
    Hidden({}, false).Forget();
}

void Icon::SyncCastImage() {
    for (const Engine::Ref<Engine::Image>& ref : m_targetImages)
        if (Engine::Image* image = ref.get()) image->SetRaycastTarget(!m_isLock);
}

void Icon::OnButtonClicked() {
    if (!m_isLock) ClickEvent.Invoke();
}

void Icon::Reflect(Engine::TypeBuilder<Icon>& t) {
    t.Field("FadeTime", &Icon::FadeTime);
}

namespace {
const Engine::RegisterComponent<Icon> kIconComponent;
}  // namespace

}  // namespace Tarn::UI
