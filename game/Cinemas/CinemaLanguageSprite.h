#pragma once
// The pictures of a dynamic text for one text language, by address in display order.
#include <string>
#include <utility>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Cinemas {

struct CinemaLanguageSprite {
    static constexpr int COUNT = 4;

    CinemaLanguageSprite() = default;
    // An entry made for a language starts with COUNT empty paths for the author to fill.
    explicit CinemaLanguageSprite(std::string key) : Key(std::move(key)), Paths(COUNT) {}

    std::string Key;
    std::vector<std::string> Paths;

    static void Reflect(Engine::TypeBuilder<CinemaLanguageSprite>& t);
};

}  // namespace Tarn::Cinemas
