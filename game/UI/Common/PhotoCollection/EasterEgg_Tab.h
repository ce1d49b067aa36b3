/*
 * Extends the collection tab with a red-point object and its number, a setter for the value, and a
 * handler that takes photo updates.
 */
#pragma once
// The easter-egg album's tab: it carries the album's total red point.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Tab.h"

namespace Engine {
class Text;
}

namespace Tarn::UI {

// Declared only, since the handler names the event just behind a shared_ptr reference.
class PhotoUpdateEvent;

class EasterEgg_Tab : public PhotoCollection_Tab {
public:
    Engine::Ref<Engine::GameObject> m_objRedPoint;
    Engine::Ref<Engine::Text> m_textRedPoint;

    void Init() override;
    void SetChangeValue(int value);
    void OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e);
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<EasterEgg_Tab>& t);

private:
    bool m_registered = false;
};

}  // namespace Tarn::UI
