#pragma once
// A marker scenes put on mesh renderers; it has no settings and does nothing at run time.
#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class MeshRendererSortingLayer : public Engine::MonoBehaviour {};

}  // namespace Basalt
