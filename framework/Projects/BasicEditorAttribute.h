/*
 * A component that holds one starting value for each sample field: a whole number, a float, two
 * texts and a colour.
 */
#pragma once
// A sample of the editor's field presentations, kept for the developer scenes.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace Basalt::Projects {

class BasicEditorAttribute : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "BasicEditorAttribute"; }

    int m_int = 2;
    float m_float = 3.3f;
    std::string m_multiline = "Multiline description";
    std::string m_textArea = "TextArea description";
    Engine::Color m_color{1, 0, 0, 1};

    // Sets zero, not the 3.3 the field starts with.
    void ResetFloat() { m_float = 0; }

    static void Reflect(Engine::TypeBuilder<BasicEditorAttribute>& t);
};

// Being inline, this is one object for the whole program, however many source files include the
// header.
inline const Engine::RegisterComponent<BasicEditorAttribute> kBasicEditorAttributeComponent;

}  // namespace Basalt::Projects
