#pragma once
// A spot of a panorama the player can step into: one tappable collider in the panorama; tapped,
// it pushes itself on the back stack, which turns the camera towards it and shows the close-up
// view framed by its virtual camera. Back leaves it and the panorama view returns.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/CloseUp/CloseupBackConstrain.h"
#include "game/CloseUp/CloseupSceneData.h"
#include "game/Common/Active/ActiveHandlerBase.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/IClickable.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn {
class NPResponseBase;
}

namespace Tarn::CloseUp {

class Closeup : public Common::ActiveHandlerBase,
                public Inputs::IClickable,
                public Inputs::IBackTarget,
                public UI::ICursorHoverable,
                public Inputs::IAdditionalButtonGamepadReciever {
public:
    std::string key;
    CloseupSceneData data;
    std::vector<Engine::Ref<NPResponseBase>> wildCardResponse;
    // Without entries, back and the back button follow their defaults.
    CloseupBackConstrain backConstrain;

    Engine::VirtualCamera* virtualCamera() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick() override;

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::View; }
    bool CanBack() const override { return backConstrain.IsBackShow(true); }
    bool ShowBackBtn() const override { return backConstrain.IsBackShow(m_showBackBtn); }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "Closeup(" + key + ")"; }

    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;

    void OnNorthButton() override;
    void OnWestButton() override {}
    void OnOptionButton() override;
    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    Engine::Task<void> StartCloseup();
    Engine::Task<void> EndCloseup();
    void PlayClickSound();

    static void Reflect(Engine::TypeBuilder<Closeup>& t);

private:
    Engine::Task<void> RegisterNextFrame();

    bool m_showBackBtn = true;
};

}  // namespace Tarn::CloseUp
