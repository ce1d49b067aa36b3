/*
 * Shows one answer and passes its flag key on when clicked. Show binds the key and the callback
 * into OnClickEvent, which the click handler uses up; a new Show is needed before the button can
 * answer again.
 */
#include "game/Talk/TalkChoiceOption.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn {

void TalkChoiceOption::Show(const TalkOption& option, std::function<void(const std::string&)> callback) {
    if (Engine::Text* label = m_text.get())
        label->SetText(Languages::LanguageManager::I()->GetMessage(option.TextKey));
    // Resets the highlight, so a button shown again does not keep the colour of an earlier pointer
    // enter.
    SetColor(m_defaultColor);
    OnClickEvent = [callback = std::move(callback), flagKey = option.FlagKey] {
        if (callback) callback(flagKey);
    };
}

void TalkChoiceOption::OnPointerClick(Engine::PointerEventData&) {
    // Moved to a local first, so the closure outlives its own call even if the callback shows this
    // button anew or destroys it. The explicit null is needed because a moved-from std::function
    // is not guaranteed to be empty.
    std::function<void()> fn = std::move(OnClickEvent);
    OnClickEvent = nullptr;
    if (fn) fn();
}

void TalkChoiceOption::OnPointerEnter(Engine::PointerEventData&) {
    SetColor(m_pressColor);
}

void TalkChoiceOption::OnPointerExit(Engine::PointerEventData&) {
    SetColor(m_defaultColor);
}

void TalkChoiceOption::SetColor(Engine::Color color) {
    if (Engine::Text* label = m_text.get()) label->SetColor(color);
}

void TalkChoiceOption::Reflect(Engine::TypeBuilder<TalkChoiceOption>& t) {
    t.Field("m_text", &TalkChoiceOption::m_text);
    t.Field("m_defaultColor", &TalkChoiceOption::m_defaultColor);
    t.Field("m_pressColor", &TalkChoiceOption::m_pressColor);
}

namespace {
const Engine::RegisterComponent<TalkChoiceOption> kTalkChoiceOptionComponent;
}  // namespace

}  // namespace Tarn
