#pragma once
// One part of the in-game UI root: its text displays, one per font type (monologue, voice-over,
// the two characters' chat lines), its colour mask, and the block mask that swallows taps.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Languages/LanguageFontType.h"
#include "game/UI/Ingame/TweenTextGroup.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::UI {

class TweenTextHandler;

class IngameUIBase : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    std::vector<TweenTextGroup> m_texts;
    Engine::Ref<MaskHandler> Mask;

    IngameUIBase();

    // Hides the mask at once (black, alpha 0), hides every display, and maps the displays by
    // font type (a font type listed twice is a set-up error: logged, the first kept).
    virtual void Init();

    // Shows the key's text on this part's display for the font type; completes when it has
    // faded out, at once (no callback) when the part has no such display. A cut show ends
    // canceled and calls nothing back.
    Engine::Task<void> ShowText(Languages::LanguageFontType type, std::string key, Engine::Transform* sender,
                                Callback fnCompleted);
    // The show shared by every part, on the given display.
    static Engine::Task<void> ShowText(Languages::LanguageFontType type, std::string key,
                                       Engine::Transform* sender, TweenTextHandler* handler,
                                       Callback fnCompleted);
    // Stops the display's text with the short fade.
    void HideText(Languages::LanguageFontType type);

    // An invisible full-screen catcher: taps and zoom on the scene stay locked until
    // HiddenBlockMask; a tap on it runs fnPointerClick once.
    void ShowBlockMask(Callback fnPointerClick);
    void HiddenBlockMask();

    // The fade-out time of the monologue display, 0 without one.
    float TimeOut_OS() const;
    // The text the display of the font type is showing, empty when none.
    std::string CurrentText(Languages::LanguageFontType type = Languages::LanguageFontType::OS) const;
    // The display of a font type (after Init), or null.
    TweenTextHandler* GetHandler(Languages::LanguageFontType type) const;
    const std::map<Languages::LanguageFontType, Engine::Ref<TweenTextHandler>>& TextHandlers() const {
        return m_textHandlers;
    }

    static void Reflect(Engine::TypeBuilder<IngameUIBase>& t);

private:
    std::map<Languages::LanguageFontType, Engine::Ref<TweenTextHandler>> m_textHandlers;
    Inputs::InputLock m_blockMaskLock;
};

}  // namespace Tarn::UI
