/*
 * Picks a dynamic text's pictures for a language key and loads them, and describes both data types
 * to reflection.
 */
#include "game/Cinemas/DynamicTextInfo.h"

#include "game/Utilities/UIHelper.h"

namespace Tarn::Cinemas {

// Matches the key exactly, and the first of duplicate entries wins. The pointer goes into
// Languages, so changing that vector can invalidate it.
const CinemaLanguageSprite* DynamicTextInfo::FindLanguage(const std::string& key) const {
    for (const CinemaLanguageSprite& entry : Languages)
        if (entry.Key == key) return &entry;
    return nullptr;
}

std::vector<std::shared_ptr<Engine::Sprite>> DynamicTextInfo::GetSprite(const std::string& key) const {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    const CinemaLanguageSprite* entry = FindLanguage(key);
    if (!entry) return sprites;
    sprites.reserve(entry->Paths.size());
    // Pushes the result even when it is null, which keeps sprite i paired with Paths[i]; three
    // paths give three slots.
    for (const std::string& path : entry->Paths) sprites.push_back(Utilities::UIHelper::GetSprite(path));
    return sprites;
}

void CinemaLanguageSprite::Reflect(Engine::TypeBuilder<CinemaLanguageSprite>& t) {
    t.Field("Key", &CinemaLanguageSprite::Key);
    t.Field("Paths", &CinemaLanguageSprite::Paths);
}

void DynamicTextInfo::Reflect(Engine::TypeBuilder<DynamicTextInfo>& t) {
    t.Field("Delay", &DynamicTextInfo::Delay);
    t.Field("TimeTotal", &DynamicTextInfo::TimeTotal);
    t.Field("TimeEnter", &DynamicTextInfo::TimeEnter);
    t.Field("TimeSwitch", &DynamicTextInfo::TimeSwitch);
    t.Field("TimeExit", &DynamicTextInfo::TimeExit);
    t.Field("Languages", &DynamicTextInfo::Languages);
}

}  // namespace Tarn::Cinemas
