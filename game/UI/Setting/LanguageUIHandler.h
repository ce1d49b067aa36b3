/*
 * Plugs the text language into the shared picker popup: the base runs the buttons and the closing,
 * this class supplies reading and changing the language.
 */
#pragma once
// The text-language picker.
#include "game/UI/Setting/LanaugaeUIHandlerBase.h"

namespace Tarn::UI {

class LanguageUIHandler : public LanaugaeUIHandlerBase {
public:
    std::string GetLanguageKey() const override;
    void ChangeLanguage(const std::string& languageKey) override;
    std::string ToString() const override { return "LanguageUIHandler"; }

    static void Reflect(Engine::TypeBuilder<LanguageUIHandler>& t) { t.Base<LanaugaeUIHandlerBase>(); }
};

}  // namespace Tarn::UI
