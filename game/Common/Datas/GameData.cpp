/*
 * Describes the game record's fields, with the passed chapters written as numbers.
 */
#include "game/Common/Datas/GameData.h"

namespace Tarn::Common {

void GameData::Reflect(Engine::TypeBuilder<GameData>& t) {
    t.Field("PassChapter", &GameData::PassChapter).EnumsAsNumbers();
    t.Field("GameTime", &GameData::GameTime);
}

}  // namespace Tarn::Common
