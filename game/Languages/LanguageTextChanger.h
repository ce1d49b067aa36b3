#pragma once
// A label bound to a text key: UpdateText writes the key's text in the current language on the
// label of its object. Minimal for now: it refreshes when asked (the language work adds the
// font, the shadow material and the refresh on a language change).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Languages {

class LanguageTextChanger : public Engine::MonoBehaviour {
public:
    std::string Key;

    void UpdateText();

    static void Reflect(Engine::TypeBuilder<LanguageTextChanger>& t);
};

}  // namespace Tarn::Languages
