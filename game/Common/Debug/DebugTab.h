#pragma once
// One tab of the debug UI: a click raises ClickEvent; selected, it takes its selected colours,
// shows its page and takes no more clicks.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Collider2D;
class Image;
class Text;
}  // namespace Engine

namespace Tarn::Common {

class DebugTab : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::GameObject> m_page;
    Engine::Color m_selectImg{1, 1, 1, 1};
    Engine::Color m_selectText{0, 0, 0, 1};
    Engine::Color m_normalImg{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    Engine::Color m_normalText{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::ListenerList<DebugTab*> ClickEvent;

    void SetIsSelected(bool selected);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<DebugTab>& t);

protected:
    void Awake() override;
};

}  // namespace Tarn::Common
