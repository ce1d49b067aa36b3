#pragma once
// Debug aid: measures, on demand, how far the camera faces from an interactive point.
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPSearcher.h"

class NPSearcherTester : public Engine::MonoBehaviour {
public:
    Engine::Ref<Tarn::NPHandlerBase> nonPlayerEntity;
    std::optional<Tarn::NPs::NPSearcher> entitySearcher;

    void Init();
    void GetDegree();

    static void Reflect(Engine::TypeBuilder<NPSearcherTester>& t);
};
