#pragma once
// The game record: the chapters completed (each once, in the order completed, stored as their
// numbers) and the play time accumulated at the saves, in seconds.
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::Common {

class GameData {
public:
    std::vector<Chapter> PassChapter;
    float GameTime = 0;

    static void Reflect(Engine::TypeBuilder<GameData>& t);
};

}  // namespace Tarn::Common
