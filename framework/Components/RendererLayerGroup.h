#pragma once
// A marker scenes put on groups of renderers; it has no settings and does nothing at run time.
#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class RendererLayerGroup : public Engine::MonoBehaviour {};

}  // namespace Basalt
