/*
 * Exposes the component's one field to reflection under its own name.
 */
#include "game/Utilities/InfoDrawer.h"

namespace Tarn {

void InfoDrawer::Reflect(Engine::TypeBuilder<InfoDrawer>& t) {
    t.Field("thisIsADummy", &InfoDrawer::thisIsADummy);
}

}  // namespace Tarn
