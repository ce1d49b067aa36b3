#pragma once
// One part of the in-game UI root: its text display and its colour mask. Minimal for now: one
// label shows a text for the default timing (1 s in, 3 s hold, 1 s out) instead of the typed
// displays per font type, which need the text tables; a new text cancels the one shown.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::UI {

class IngameUIBase : public Engine::MonoBehaviour {
public:
    static constexpr float kTimeIn = 1.0f;
    static constexpr float kDisplayTime = 3.0f;
    static constexpr float kTimeOut = 1.0f;

    Engine::Ref<MaskHandler> Mask;
    // The label the part's texts are written to (optional).
    Engine::Ref<Engine::Text> m_text;

    // Hides the mask at once (black, alpha 0).
    virtual void Init();

    // Shows the key's message; completes when it has faded out, or at once when the message is
    // empty. Cut short (canceled) by the next text or HideText.
    Engine::Task<void> ShowText(std::string key, Engine::Transform* sender);
    // Stops the text shown and hides it over 0.1 s.
    void HideText();

    // The text on screen, empty when none.
    const std::string& CurrentText() const { return m_current; }

    static void Reflect(Engine::TypeBuilder<IngameUIBase>& t);

protected:
    virtual const char* PartName() const = 0;

private:
    static Engine::Task<void> HideLater(Engine::Ref<IngameUIBase> self, Engine::CancellationToken token);
    void SetLabel(const std::string& text, bool visible);

    Engine::CancellationTokenSource m_cts;
    std::string m_current;
};

}  // namespace Tarn::UI
