#pragma once
// An empty scene component class that scene content can attach as a marker.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class NonSaveBase : public Engine::MonoBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<NonSaveBase>&);
};

inline const Engine::RegisterComponent<NonSaveBase> kNonSaveBaseComponent;

}  // namespace Basalt
