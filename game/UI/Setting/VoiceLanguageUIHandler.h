/*
 * Plugs the voice language into the shared picker base by overriding how the current key is read
 * and how a new one is applied.
 */
#pragma once
// The voice-language picker.
#include "game/UI/Setting/LanaugaeUIHandlerBase.h"

namespace Tarn::UI {

class VoiceLanguageUIHandler : public LanaugaeUIHandlerBase {
public:
    std::string GetLanguageKey() const override;
    void ChangeLanguage(const std::string& languageKey) override;
    std::string ToString() const override { return "VoiceLanguageUIHandler"; }

    static void Reflect(Engine::TypeBuilder<VoiceLanguageUIHandler>& t) { t.Base<LanaugaeUIHandlerBase>(); }
};

}  // namespace Tarn::UI
