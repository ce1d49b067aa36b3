/*
 * Registers DebugButton_GameFlow as a component while the program's static objects are built.
 */
#include "game/Common/Debug/DebugButton_GameFlow.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Common {

namespace {
const Engine::RegisterComponent<DebugButton_GameFlow> kDebugButtonGameFlowComponent;
}  // namespace

}  // namespace Tarn::Common
