#include "game/Common/Debug/DebugUI.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Common {

void DebugUI::Reflect(Engine::TypeBuilder<DebugUI>&) {}

namespace {
const Engine::RegisterComponent<DebugUI> kDebugUIComponent;
}  // namespace

}  // namespace Tarn::Common
