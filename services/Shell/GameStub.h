#pragma once
// Stands in for the game scene when the shell runs alone.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuayDemo {

class GameStub : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "GameStub"; }
    void Start() override;
    void OpenRateUs();
    static void Reflect(Engine::TypeBuilder<GameStub>& t);
};

}  // namespace QuayDemo
