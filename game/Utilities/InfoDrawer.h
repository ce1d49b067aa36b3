#pragma once
// An empty placeholder component that scene content can carry.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

class InfoDrawer : public Engine::MonoBehaviour {
public:
    int thisIsADummy = 0;

    static void Reflect(Engine::TypeBuilder<InfoDrawer>& t);
};

inline const Engine::RegisterComponent<InfoDrawer> kInfoDrawerComponent;

}  // namespace Tarn
