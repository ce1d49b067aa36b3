#pragma once
// The camera mode of a scripted run: `snap` presses and releases the HUD's shutter (as the
// gamepad's shoulder does) and prints the check lines and the judgement; `dial NAME INDEX`
// settles one of the exposure dials on an item and prints the optical state. Once a frame the
// HUD's news is printed while camera mode is on screen: the splash, the preview, the counters and
// each photo stored. A command used outside camera mode shows the photography camera with the
// active view's pose, as entering camera mode would.
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class InputScript;
}  // namespace Engine

namespace Tarn::App {

class PhotographyFrontEnd {
public:
    using Printer = std::function<void(const std::string&)>;
    explicit PhotographyFrontEnd(Printer print) : m_print(std::move(print)) {}

    // Gives the script its snap and dial commands.
    void Attach(Engine::InputScript& script);

    void Snap();
    // False when there is no such dial or item.
    bool Dial(std::string_view dial, int index);
    // Prints what changed on the HUD since the last frame (nothing before the first use).
    void Watch();

    // The photography view's camera is shown (camera mode is on screen).
    static bool IsCameraModeShown();

private:
    // The photography view's camera object, shown on first use; null without the view.
    Engine::GameObject* Camera();
    void PrintState(Engine::GameObject* camera);

    Printer m_print;
    bool m_previewShown = false;
    std::string m_splash;
    std::string m_counters;
    std::string m_ruler;
    std::string m_blur;
    std::set<std::string> m_stored;
};

}  // namespace Tarn::App
