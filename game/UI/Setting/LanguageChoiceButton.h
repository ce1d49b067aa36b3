#pragma once
// The template of a picker's language button: its selection mark (also what the gamepad
// highlights), its label and where the gamepad pointer sits on it. The click comes from the
// Button on the same object.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tarn::UI {

class LanguageChoiceButton : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Image> SelectImage;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Transform> PointHandle;

    static void Reflect(Engine::TypeBuilder<LanguageChoiceButton>& t);
};

}  // namespace Tarn::UI
