#pragma once
// One photo slot of an album page: its background while there is no photo, then the photo's
// texture fading in once loaded; on the landscape album it carries the delete button. A click
// asks the collection for a preview, whatever the slot holds.
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "framework/Utilities/TweenParamNoDelay.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"
#include "game/Photo/PhotoType.h"
#include "game/UI/Common/PhotoCollection/PhotoState.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
class Sprite;
class Texture;
}  // namespace Engine
namespace Tarn::PhotographySystem {
class Photo;
}

namespace Tarn::UI {

class PhotoCollection_DeleteButton;

class PhotoCollection_Photo : public Engine::MonoBehaviour,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Inputs::ITarnSelectable {
public:
    using PhotoPtr = std::shared_ptr<PhotographySystem::Photo>;

    Engine::Ref<Engine::CanvasGroup> m_canvas;
    Engine::Ref<Engine::Image> m_photoBG;
    Engine::Ref<Engine::RawImage> m_rawImage;
    Engine::Ref<PhotoCollection_DeleteButton> m_btnDel;
    Utilities::TweenParamNoDelay m_paramLoad;
    Utilities::TweenParamNoDelay m_paramDelete;

    void Init();
    void SetPhoto(const PhotoPtr& photo);
    // Empties the slot.
    void SetPhoto(PhotographySystem::PhotoType type);
    // The loaded texture of the photo the slot is waiting for; ignored otherwise.
    void SetPhoto(std::shared_ptr<Engine::Texture> texture, bool isTween);
    void UpdateView(PhotographySystem::PhotoType type);
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite);
    void ResetDeleteButton(PhotographySystem::PhotoType type);
    void SwitchDeleteButton(bool) {}
    bool IsSamePhoto(const PhotoPtr& photo) const;
    void DeletePhoto(std::function<void()> completed);
    void OnDelete();

    const PhotoPtr& Photo() const { return m_photo; }
    PhotoState GetState() const { return m_state; }
    Engine::Image* PhotoBG() const;
    PhotoCollection_DeleteButton* DeleteButton() const;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    Engine::Vector2 GetScreenPosition() const override;
    Engine::Vector2 Size() const override { return {}; }
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    static void Reflect(Engine::TypeBuilder<PhotoCollection_Photo>& t);

private:
    void KillTween();

    std::shared_ptr<Engine::Sprite> m_backgroundDefault;
    Engine::Tween m_tweener;
    bool m_isPointerEntering = false;
    PhotoPtr m_photo;
    PhotoState m_state = PhotoState::Unknown;
};

}  // namespace Tarn::UI
