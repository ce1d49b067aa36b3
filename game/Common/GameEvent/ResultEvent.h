#pragma once
// A flow message stored in content as the result of an action or an item entry.
// IsTriggerInStart: raised again when saved progress is replayed.
#include <memory>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionEvent.h"

namespace Tarn::Common {

struct ResultEvent {
    // Never null: a stored result without a message reads as a fresh Unknown message.
    std::shared_ptr<ActionEvent> Action = std::make_shared<ActionEvent>();
    bool IsTriggerInStart = true;

    void OnAfterDeserialize() {
        if (!Action) Action = std::make_shared<ActionEvent>();
    }

    static void Reflect(Engine::TypeBuilder<ResultEvent>& t);
};

}  // namespace Tarn::Common
