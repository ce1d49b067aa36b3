#include "game/NPs/NPLookAtPos.h"

namespace Tarn {

// Registered with NPHandlerBase, which looks for it (a file holding only this would be dropped).
void NPLookAtPos::Reflect(Engine::TypeBuilder<NPLookAtPos>&) {}

}  // namespace Tarn
