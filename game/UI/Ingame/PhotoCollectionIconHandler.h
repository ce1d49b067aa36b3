#pragma once
// The photo-collection icon of the HUD: opens the collection book and carries the red badge of
// new easter-egg photos. A plain record held by IconController.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/Icon.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarn::UI {

class PhotoUpdateEvent;

class PhotoCollectionIconHandler {
public:
    Engine::Ref<Icon> photoCollectionIcon;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> m_objRedPoint;
    Engine::Ref<Engine::Text> m_textRedPoint;

    // The icon is fully shown and its component active and enabled.
    bool allowToClick() const;

    void Init();
    void Remove();
    void SwitchPhotoCollectionUI();
    void OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e);
    void SetChangeValue(int count);

    const Engine::Lifetime& GetLifetime() const { return m_life; }

    static void Reflect(Engine::TypeBuilder<PhotoCollectionIconHandler>& t);

private:
    Engine::Lifetime m_life;
};

}  // namespace Tarn::UI
