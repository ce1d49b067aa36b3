#pragma once
// A dynamic text of a cinema: a short cycle of pictures, chosen by the text language, shown
// from a video time on (times in seconds).
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "game/Cinemas/CinemaLanguageSprite.h"

namespace Tarn::Cinemas {

struct DynamicTextInfo {
    float Delay = 0;
    float TimeTotal = 4;
    float TimeEnter = 0;
    float TimeSwitch = 0.12f;
    float TimeExit = 0;
    std::vector<CinemaLanguageSprite> Languages;

    // The pictures of the first entry for the language key, loaded now, in order; a picture
    // that does not load is an empty slot. Empty when no entry has the key.
    std::vector<std::shared_ptr<Engine::Sprite>> GetSprite(const std::string& key) const;
    // The entry for the language key, or null.
    const CinemaLanguageSprite* FindLanguage(const std::string& key) const;

    static void Reflect(Engine::TypeBuilder<DynamicTextInfo>& t);
};

}  // namespace Tarn::Cinemas
