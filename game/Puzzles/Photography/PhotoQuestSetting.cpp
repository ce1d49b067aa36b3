#include "game/Puzzles/Photography/PhotoQuestSetting.h"

namespace Tarn::Puzzles::Photo {

void PhotoQuestSetting::Reflect(Engine::TypeBuilder<PhotoQuestSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::Puzzles::Photo
