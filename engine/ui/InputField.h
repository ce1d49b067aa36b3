#pragma once
// A one-line text field: a click focuses it (and takes the focus from any other field); while
// focused it takes the text typed each frame, Backspace removes the last character and Return
// ends the editing. Its `textComponent` shows the text, its `placeholder` shows while it is
// empty. `characterLimit` caps the text in characters (0: none).
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

    // The field that has the focus, if any.
    static InputField* Focused();

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    // The text after each change.
    ListenerList<const std::string&> onValueChanged{WalkRule::Live};

    static void Reflect(TypeBuilder<InputField>& t);

private:
    void Show();

    std::string m_text;
    bool m_focused = false;
};

inline const RegisterComponent<InputField> kInputFieldComponent;

}  // namespace Engine
