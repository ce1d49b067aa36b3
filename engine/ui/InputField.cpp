/*
 * Runs text editing for the one field that holds the focus, which is shared by all fields through
 * TheFocused. Each frame the focused field builds its new text from typed characters and
 * Backspace, then passes it to SetText, where the limit, the display and the change event are
 * handled. Each field's own flag and the shared reference are changed together when focus is taken
 * or given up.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

namespace {
Ref<InputField>& TheFocused() {
    static Ref<InputField> focused;
    // Registered once, on the first call, so that a world reset leaves no field focused.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { focused = {}; });
    return focused;
}

// Characters counted as UTF-8 sequences, not bytes.
size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts as
    // one.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Stops after removing a byte that starts a character, so no partial sequence stays
        // behind.
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

InputField* InputField::Focused() {
    return TheFocused().get();
}

void InputField::SetText(std::string text) {
    // Cut before the comparison below: with a limit of 3, typing "d" after "abc" yields "abc"
    // again and raises no event.
    if (characterLimit > 0)
        while (CharacterCount(text) > static_cast<size_t>(characterLimit)) PopCharacter(text);
    if (text == m_text) return;
    m_text = std::move(text);
    // Text and display are up to date before listeners run, and a listener that sets the same text
    // again returns early above.
    Show();
    onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    if (InputField* other = Focused(); other && other != this) other->DeactivateInputField();
    TheFocused() = this;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    m_focused = false;
    // A field without the focus can be deactivated, for example when disabled, without taking it
    // from another.
    if (Focused() == this) TheFocused() = {};
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::Update() {
    if (!m_focused) return;
    const Keyboard& keys = Keyboard::current();
    // Edits go to a copy, so typing and Backspace in one frame raise at most one change event.
    std::string text = m_text;
    // Typed text has no control characters: those come as keys.
    for (char c : Keyboard::inputString())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text += c;
    if (keys.key(KeyCode::Backspace).wasPressedThisFrame) PopCharacter(text);
    SetText(std::move(text));
    // Handled after SetText, so characters typed in the same frame as Return are kept.
    if (keys.key(KeyCode::Return).wasPressedThisFrame) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(m_text);
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(m_text.empty());
}

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Field("m_Text", &InputField::m_text);
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("characterLimit", &InputField::characterLimit);
}

}  // namespace Engine

// Declared beside the type, compiled here once.
template struct Engine::RegisterComponent<Engine::InputField>;
