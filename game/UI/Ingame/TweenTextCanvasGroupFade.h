#pragma once
// One text label faded by its canvas group: in, hold, out. A new show, StopAndHide or
// StopAndFadeOut cuts the running show, whose waiters then end canceled.
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Utilities/TweenPingPongParam.h"
#include "game/UI/Ingame/TextFadeState.h"

namespace Tarn::UI {

class TweenTextCanvasGroupFade : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float kHideTime = 0.1f;

    Utilities::TweenPingPongParam m_params;
    // Both looked up on this object when not set.
    Engine::Ref<Engine::CanvasGroup> m_target;
    Engine::Ref<Engine::Text> m_text;

    // (State in the show's terms; Object::State is the engine's lifetime.)
    TextFadeState FadeState() const { return m_state; }

    // Alpha 0, object inactive.
    void Hidden();
    // Fades the content in over TimeIn, holds it osTime seconds (TimeWaiting when osTime is 0 or
    // less) and fades it out over TimeOut; fnFadeIn runs when the fade-in has ended.
    Engine::Task<void> Show(std::string content, float osTime, Callback fnFadeIn);
    // Cuts the running show: its tween is killed and its waiters end canceled.
    void Stop();
    void SetTxet(const std::string& content);
    // Stops, then fades out over the fade-in time (not awaited).
    void StopAndFadeOut();
    // Stops, then fades out over 0.1 s (not awaited).
    void StopAndHide();

    // The text of the running show, from its start until it has faded out (empty when none).
    const std::string& Content() const { return m_content; }
    float Alpha() const;

    void Awake() override;
    static void Reflect(Engine::TypeBuilder<TweenTextCanvasGroupFade>& t);

private:
    Engine::Task<void> DoFadeIn(Callback fnFadeIn, Engine::CancellationToken token);
    Engine::Task<void> DoFadeOut(float time, Engine::CancellationToken token);
    void FindParts();

    TextFadeState m_state = TextFadeState::NoContent;
    Engine::Tween m_tweener;
    Engine::CancellationTokenSource m_cts;
    std::string m_content;
};

}  // namespace Tarn::UI
