#pragma once
// Routes the drop target on the same object to scene data: an accepted item invokes
// ItemCollected with its key, a refused one shows the ItemFailedOS line.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"

namespace Tarn::Items {
class ItemInteractivableBasic;
}

namespace Tarn::Puzzles {

class ItemInteractionEvent : public Engine::MonoBehaviour {
public:
    Engine::PersistentEvent<std::string> ItemCollected;
    std::string ItemFailedOS;

    static void Reflect(Engine::TypeBuilder<ItemInteractionEvent>& t);

protected:
    void Awake() override;

private:
    void OnCollected(const std::string& key);
    void OnFailed(const std::string& key);
    Engine::Ref<Items::ItemInteractivableBasic> m_itemInteractable;
};

}  // namespace Tarn::Puzzles
