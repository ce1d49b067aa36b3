#include "game/UI/Cursor/CursorHandler.h"

namespace Tarn::UI {

void CursorHandler::Reflect(Engine::TypeBuilder<CursorHandler>&) {}

}  // namespace Tarn::UI
