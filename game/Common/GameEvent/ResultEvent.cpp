/*
 * Registers a result's message and its replay flag under their stored names.
 */
#include "game/Common/GameEvent/ResultEvent.h"

namespace Tarn::Common {

void ResultEvent::Reflect(Engine::TypeBuilder<ResultEvent>& t) {
    t.Field("Action", &ResultEvent::Action);
    t.Field("IsTriggerInStart", &ResultEvent::IsTriggerInStart);
}

}  // namespace Tarn::Common
