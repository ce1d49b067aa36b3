#pragma once
// One text display: a content label and an optional shadow label, faded together.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/TweenTextCanvasGroupFade.h"

namespace Tarn::UI {

class TweenTextHandler : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    Engine::Ref<TweenTextCanvasGroupFade> m_content;
    Engine::Ref<TweenTextCanvasGroupFade> m_shadow;

    // Both labels hidden.
    virtual void Init();
    // Sets each label's object active when that differs from its active-and-enabled state.
    void SetActive(bool isShow);
    // Shows the content on both labels (fnFadeIn from the content's fade-in) and runs
    // fnCompleted when both have faded out. Empty content completes at once without calling
    // back; a cut show ends canceled without calling back.
    Engine::Task<void> Show(std::string content, float time, Callback fnFadeIn, Callback fnCompleted);
    void StopAndFadeOut();
    void StopAndHide();

    const Utilities::TweenPingPongParam* Parameter() const;
    TextFadeState FadeState() const;
    // The content label's running show's text, empty when none.
    std::string Content() const;

    static void Reflect(Engine::TypeBuilder<TweenTextHandler>& t);
};

}  // namespace Tarn::UI
