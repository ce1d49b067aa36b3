#pragma once
// One answer button of a choice: its label shows the answer's text; a click answers once (the
// callback is cleared as it runs); pointer enter and exit switch the label's colour.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Talk/TalkOption.h"

namespace Tarn {

class TalkChoiceOption : public Engine::MonoBehaviour,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
public:
    Engine::Ref<Engine::Text> m_text;
    Engine::Color m_defaultColor = Engine::Color::white();
    Engine::Color m_pressColor = Engine::Color::white();
    std::function<void()> OnClickEvent;

    void Show(const TalkOption& option, std::function<void(const std::string&)> callback);

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<TalkChoiceOption>& t);

private:
    void SetColor(Engine::Color color);
};

}  // namespace Tarn
