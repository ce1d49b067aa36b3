#pragma once
// The common UI root (on top of every screen): the click effects' parent, the full-screen mask,
// the loading cover, the opening logo and the credits. Minimal for now: the logo and the credits
// are timed stand-ins that log what they show.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::UI {

class CommonUI : public UIBase {
public:
    // How long the opening logo and the credits stand in for, in seconds of game time.
    static constexpr float kOpeningTime = 2.0f;
    static constexpr float kCreditsTime = 5.0f;

    Engine::Ref<Engine::GameObject> m_rootInputFX;
    Engine::Ref<MaskHandler> Mask;
    // Shown while a root loads; optional.
    Engine::Ref<Engine::GameObject> m_loading;

    // The opening logo; completes when it has played.
    Engine::Task<void> ShowOpening();
    // The credits roll; fnCompleted runs when they end (isSkippable lets a tap end them early).
    void GameOver(bool isSkippable, std::function<void()> fnCompleted);
    void EnableLoading();
    void DisableLoading();
    bool IsLoading() const { return m_isLoading; }

    static void Reflect(Engine::TypeBuilder<CommonUI>& t);

private:
    Engine::Task<void> RollCredits(std::function<void()> fnCompleted);

    bool m_isLoading = false;
};

}  // namespace Tarn::UI
