#pragma once
// A label bound to a text key: the key's text, in the font of the key's own font type, on the
// object's label, refreshed on every load of the text tables.
#include <string>

#include "game/Languages/LanguageChangerBase.h"

namespace Tarn::Languages {

class LanguageTextChanger : public LanguageChangerBase {
public:
    std::string Key;

    void UpdateText(const std::shared_ptr<LanguageEvent>& e) override;
    // Refreshes now (after the key was changed).
    void UpdateText() { UpdateText(nullptr); }

    static void Reflect(Engine::TypeBuilder<LanguageTextChanger>& t);
};

}  // namespace Tarn::Languages
