#pragma once
// An image showing the icon of one gamepad button for the connected gamepad's brand; it
// follows the gamepad (read once per frame).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subscription.h"

namespace Engine {
class Image;
}

namespace Tarn::Inputs {
class GamepadHandler;
}

namespace Tarn::Puzzles {

class GamePadUISprite : public Engine::MonoBehaviour {
public:
    std::string m_buttonName;

    Inputs::GamepadHandler* handler() const;
    // The current gamepad's name while a gamepad is the input device; "dummy" otherwise.
    std::string GamepadName() const;
    // The icon address the image shows now.
    const std::string& shownIcon() const { return m_icon; }

    void Start() override;
    void OnDestroy() override { m_watch.Dispose(); }

    static void Reflect(Engine::TypeBuilder<GamePadUISprite>& t);

private:
    void Apply(const std::string& gamepadName);

    Engine::Ref<Engine::Image> m_image;
    std::string m_icon;
    Engine::Rx::Subscription m_watch;
};

}  // namespace Tarn::Puzzles
