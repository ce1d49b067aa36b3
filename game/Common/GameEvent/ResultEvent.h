#pragma once
// A flow message stored in content as the result of an action or an item entry.
// IsTriggerInStart: raised again when saved progress is replayed.
#include <memory>

#include "game/Common/GameEvent/ActionEvent.h"

namespace Tarn::Common {

struct ResultEvent {
    std::shared_ptr<ActionEvent> Action = std::make_shared<ActionEvent>();
    bool IsTriggerInStart = true;
};

}  // namespace Tarn::Common
