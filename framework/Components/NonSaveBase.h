#pragma once
// An empty scene component class that scene content can attach as a marker.
#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class NonSaveBase : public Engine::MonoBehaviour {};

}  // namespace Basalt
