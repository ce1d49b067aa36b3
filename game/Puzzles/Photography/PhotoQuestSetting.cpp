/*
 * Collects the keys of the configured quests.
 */
#include "game/Puzzles/Photography/PhotoQuestSetting.h"

namespace Tarn::Puzzles::Photo {

// Empty slots are skipped, so positions can shift: {a, null, b} gives two keys, with b's at index
// 1.
std::vector<std::string> PhotoQuestSetting::AllKeys() const {
    std::vector<std::string> keys;
    for (const auto& quest : quests)
        if (quest) keys.push_back(quest->key);
    return keys;
}

void PhotoQuestSetting::Reflect(Engine::TypeBuilder<PhotoQuestSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("quests", &PhotoQuestSetting::quests);
}

}  // namespace Tarn::Puzzles::Photo
