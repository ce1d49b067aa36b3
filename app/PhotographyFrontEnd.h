#pragma once
// The camera mode of a scripted run, until the photography HUD's shutter and dials take it over:
// `snap` judges the photography view's camera as it stands and prints the check lines and the
// result's text form; `dial NAME INDEX` settles one of its exposure dials on an item and prints
// the optical state. The first use shows the photography camera with the active view's pose, as
// entering camera mode would.
#include <functional>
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

private:
    // The photography view's camera object, shown on first use; null without the view.
    Engine::GameObject* Camera();
    void PrintState(Engine::GameObject* camera);

    Printer m_print;
};

}  // namespace Tarn::App
