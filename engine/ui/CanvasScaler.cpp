#include "engine/ui/CanvasScaler.h"

#include "engine/reflection/Registration.h"

namespace Engine {
namespace {
const RegisterComponent<CanvasScaler> kCanvasScalerComponent;
}  // namespace
}  // namespace Engine
