#pragma once
// Turns its object about its own forward axis; the default is one turn a second, clockwise.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuayDemo {

class Spinner : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "Spinner"; }
    void Update() override;
    float anglePerSecond = -360.0f;
    static void Reflect(Engine::TypeBuilder<Spinner>& t);
};

}  // namespace QuayDemo
