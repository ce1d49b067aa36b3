/*
 * Declares an object that answers one drop target by invoking scene events, with an accept handler
 * that derived classes can replace.
 */
#pragma once
// A drop target's callbacks routed to scene events, for puzzles that hold one as data.
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"

namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class PuzzleInteractivableAction {
public:
    virtual ~PuzzleInteractivableAction();

    Engine::Ref<Items::ItemInteractivable> m_itemInteractivable;
    Engine::PersistentEvent<> onItemInteracted;
    Engine::PersistentEvent<> onItemInteractedFailed;
    // Left empty, no sound is played.
    std::string m_itemInteractivedSound;

    virtual void HandleItemInteractived(const std::string& itemKey);
    void HandleItemInteractiveFailed(const std::string& itemKey);
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    static void Reflect(Engine::TypeBuilder<PuzzleInteractivableAction>& t);

protected:
    // Subscribes both handlers to the target, which must be set by then; being protected, it has
    // to be called from a derived class.
    void CurrentPuzzle();

private:
    Engine::Lifetime m_life;
};

}  // namespace Tarn::Puzzles
