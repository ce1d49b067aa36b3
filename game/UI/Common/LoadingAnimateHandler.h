#pragma once
// The loading animation shown while a chapter starts. Its animation calls OnEndOfAnimate at the
// end of each loop, so callers can wait for one whole round.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Animator;
}

namespace Tarn::UI {

class LoadingAnimateHandler : public Engine::MonoBehaviour {
public:
    static constexpr const char* kTriggerPlay = "Play";

    Engine::Ref<Engine::Animator> m_animator;

    // Starts the animation; nothing when it is already up (it does not restart).
    void Show();
    void Hide();
    // Animation event at the end of each loop.
    void OnEndOfAnimate();
    // A round has played since Show; always true in a debug session that skips the menu and the
    // player record.
    bool IsFinishOneRound() const;
    static bool IsInDebugMode();

    static void Reflect(Engine::TypeBuilder<LoadingAnimateHandler>& t);

protected:
    void Awake() override { Hide(); }

private:
    bool m_isFinishOneRound = false;
};

}  // namespace Tarn::UI
