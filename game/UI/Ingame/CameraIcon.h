#pragma once
// The camera icon of the HUD: an Icon that also plays its open and close animations and is
// pressed through its own button.
#include "engine/core/Ref.h"
#include "game/Common/AnimationTrigger.h"
#include "game/UI/Ingame/Icon.h"

namespace Engine {
class Button;
class GameEvent;
}  // namespace Engine

namespace Tarn::UI {

class CameraIcon : public Icon {
public:
    CameraIcon() { FadeTime = 0.5f; }

    Common::AnimationTrigger closeAnim;
    Common::AnimationTrigger openAnim;
    std::shared_ptr<Engine::GameEvent> OpenEvent;
    std::shared_ptr<Engine::GameEvent> CloseEvent;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> offImage;
    Engine::Ref<Engine::Image> onImage;

    void Awake() override;

    Engine::Task<void> Show(Engine::CancellationToken cancellation) override;
    Engine::Task<void> Hidden(Engine::CancellationToken cancellation, bool immediate) override;
    Engine::Task<void> Open();
    Engine::Task<void> Close();

    // Not locked, fully shown and its picture enabled.
    bool isAllowToClick() const;

    static void Reflect(Engine::TypeBuilder<CameraIcon>& t);

private:
    void SetImagesEnabled(bool enabled);
    void OnButtonClick();
};

}  // namespace Tarn::UI
