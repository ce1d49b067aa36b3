/*
 * Registers the component type and lists its five sample fields for reflection under their member
 * names.
 */
#include "framework/Projects/BasicEditorAttribute.h"

#include "engine/reflection/Registration.h"

// Explicit instantiation: the template's members are generated in this source file, which includes
// Registration.h.
template struct Engine::RegisterComponent<Basalt::Projects::BasicEditorAttribute>;

namespace Basalt::Projects {

void BasicEditorAttribute::Reflect(Engine::TypeBuilder<BasicEditorAttribute>& t) {
    t.Field("m_int", &BasicEditorAttribute::m_int);
    t.Field("m_float", &BasicEditorAttribute::m_float);
    t.Field("m_multiline", &BasicEditorAttribute::m_multiline);
    t.Field("m_textArea", &BasicEditorAttribute::m_textArea);
    t.Field("m_color", &BasicEditorAttribute::m_color);
}

}  // namespace Basalt::Projects
