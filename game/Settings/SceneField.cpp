/*
 * Reflects a scene reference as its single sceneName string.
 */
#include "game/Settings/SceneField.h"

namespace Tarn::Settings {

void SceneField::Reflect(Engine::TypeBuilder<SceneField>& t) {
    t.Field("sceneName", &SceneField::sceneName);
}

}  // namespace Tarn::Settings
