#pragma once
// A text in the singular and the plural ("1 photo", "3 photos").
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Languages {

struct LanguagePair {
    std::string Singular;
    std::string Plural;

    const std::string& GetKey(int amount) const { return amount < 2 ? Singular : Plural; }

    static void Reflect(Engine::TypeBuilder<LanguagePair>& t) {
        t.Field("Singular", &LanguagePair::Singular);
        t.Field("Plural", &LanguagePair::Plural);
    }
};

}  // namespace Tarn::Languages
