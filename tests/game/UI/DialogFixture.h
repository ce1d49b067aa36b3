#pragma once
// A message dialog built in code the way the Common root's template builds it: a canvas group,
// a message, Cancel and Confirm buttons and a dim mask, set up by its owner.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Common/DialogUI.h"

namespace TarnTest {

inline Tarn::UI::DialogUI* MakeDialog(Engine::GameObject* parent, bool isBlurMask) {
    auto* object = Engine::GameObject::Create("Dialog");
    object->SetActive(false);  // its Awake waits until the fields are in, as a template's does
    if (parent) object->transform()->SetParent(parent->transform());
    auto child = [object](const char* name) {
        auto* c = Engine::GameObject::Create(name);
        c->transform()->SetParent(object->transform());
        return c;
    };
    auto* dialog = object->AddComponent<Tarn::UI::DialogUI>();
    dialog->m_canvas = object->AddComponent<Engine::CanvasGroup>();
    dialog->m_mask = child("Mask")->AddComponent<Engine::Image>();
    dialog->m_message = child("Message")->AddComponent<Engine::Text>();
    auto* cancel = child("Cancel");
    cancel->AddComponent<Engine::Image>();
    dialog->m_cancel = cancel->AddComponent<Engine::Button>();
    auto* confirm = child("Confirm");
    confirm->AddComponent<Engine::Image>();
    dialog->m_confirm = confirm->AddComponent<Engine::Button>();
    dialog->Init(isBlurMask);
    return dialog;
}

}  // namespace TarnTest
