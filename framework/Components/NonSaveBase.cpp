/*
 * Supplies the component's reflection hook, which describes no fields.
 */
#include "framework/Components/NonSaveBase.h"

namespace Basalt {

void NonSaveBase::Reflect(Engine::TypeBuilder<NonSaveBase>&) {}

}  // namespace Basalt
