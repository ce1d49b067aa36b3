#include "game/UI/Ingame/Icon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

Engine::Task<void> Icon::Show(Engine::CancellationToken cancellation) {
    m_shown = true;
    gameObject()->SetActive(true);
    co_await Engine::Delay(kAnimationTime, false, cancellation);
}

Engine::Task<void> Icon::Hidden(Engine::CancellationToken cancellation, bool immediate) {
    m_shown = false;
    if (!immediate) co_await Engine::Delay(kAnimationTime, false, cancellation);
    gameObject()->SetActive(false);
}

void Icon::Reflect(Engine::TypeBuilder<Icon>&) {}

namespace {
const Engine::RegisterComponent<Icon> kIconComponent;
}  // namespace

}  // namespace Tarn::UI
