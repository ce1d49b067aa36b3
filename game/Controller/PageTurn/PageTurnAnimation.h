#pragma once
// A flip-book page turn: pre-made frame objects shown one at a time over the turn's duration,
// the leaf's two sides drawn through two materials the book points at its captured pages.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

class PageTurnAnimation : public Engine::MonoBehaviour {
public:
    float duration = 1;
    std::vector<Engine::Ref<Engine::GameObject>> frames;
    std::shared_ptr<Engine::Material> leftSideMaterial;
    std::shared_ptr<Engine::Material> rightSideMaterial;

    // Starts the turn on the frame loop; the callback runs when the last frame has gone.
    void Play(std::function<void()> callback);
    Engine::Routine PlayAnimation(std::function<void()> callback);

    // The frame shown t seconds into a turn: the nearest frame, halves to the even one.
    static int FrameAt(float t, float duration, int frameCount);

    static void Reflect(Engine::TypeBuilder<PageTurnAnimation>& t);
};
