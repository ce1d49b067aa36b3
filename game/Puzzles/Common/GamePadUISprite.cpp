/*
 * Keeps an image in step with the gamepad in use. Start watches the name from GamepadName, and a
 * change reaches Apply, which asks the localizer for the icon of m_buttonName and puts its sprite
 * on the image.
 */
#include "game/Puzzles/Common/GamePadUISprite.h"

#include "engine/input/Gamepad.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/Image.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadLocalizer.h"
#include "game/Input/InputManager.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<GamePadUISprite> kGamePadUISpriteComponent;

Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}
}  // namespace

Inputs::GamepadHandler* GamePadUISprite::handler() const {
    Inputs::InputManager* input = Input();
    return input ? input->gamepadHandler() : nullptr;
}

std::string GamePadUISprite::GamepadName() const {
    Inputs::InputManager* input = Input();
    if (input && input->IsGamepad()) {
        Inputs::GamepadHandler* pad = handler();
        // Gamepad::current() is asked only when there is no handler; a handler without a current
        // gamepad leads to "dummy".
        if (Engine::Gamepad* current = pad ? pad->currentGamepad() : Engine::Gamepad::current())
            return current->name();
    }
    return "dummy";
}

void GamePadUISprite::Start() {
    m_image = GetComponent<Engine::Image>();
    // Both callbacks hold a bare this, so the subscription has to be disposed in OnDestroy.
    m_watch = Engine::Rx::ObserveEveryValueChanged(this, [this] {
                  return GamepadName();
              }).Subscribe([this](const std::string& name) { Apply(name); });
}

void GamePadUISprite::Apply(const std::string& gamepadName) {
    Inputs::GamepadHandler* pad = handler();
    Inputs::GamepadLocalizer* localizer = pad ? pad->localizer() : nullptr;
    // The button name is read only here, so changing it later has no effect until the gamepad name
    // changes.
    m_icon = localizer ? localizer->GetButton(gamepadName, m_buttonName) : std::string();
    // An empty icon clears the sprite, so the previous gamepad's icon doesn't linger.
    if (Engine::Image* image = m_image.get())
        image->SetSprite(m_icon.empty() ? nullptr : Utilities::UIHelper::GetSprite(m_icon));
}

void GamePadUISprite::Reflect(Engine::TypeBuilder<GamePadUISprite>& t) {
    t.Field("m_buttonName", &GamePadUISprite::m_buttonName);
}

}  // namespace Tarn::Puzzles
