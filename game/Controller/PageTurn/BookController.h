#pragma once
// A book shown through render textures: its camera draws the book's content into textures,
// two materials show the left and right pages, and a flip-book animation plays each turn while
// the content behind it changes. Listeners of UpdatePageEvent put the content into the state to
// capture (false) and back (true) around every capture.
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace Engine

class PageTurnAnimation;

class BookController : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Camera> bookCamera;
    std::shared_ptr<Engine::Material> leftPage;
    std::shared_ptr<Engine::Material> rightPage;
    std::shared_ptr<Engine::RenderTexture> currentPageTexture;
    std::shared_ptr<Engine::RenderTexture> nextPageTexture;
    std::shared_ptr<Engine::RenderTexture> tempCurrentPageTexture;
    std::shared_ptr<Engine::RenderTexture> tempNextPageTexture;
    Engine::Ref<PageTurnAnimation> nextPageAnimation;
    Engine::Ref<PageTurnAnimation> previousPageAnimation;
    Engine::PersistentEvent<bool> UpdatePageEvent;

    void Init();
    void NextPage(std::function<void()> completed);
    void PreviousPage(std::function<void()> completed);
    // Scene bindings (a hit area's click).
    void NextPage() { NextPage(nullptr); }
    void PreviousPage() { PreviousPage(nullptr); }
    void OnTurnPageComplete(std::function<void()> completed);
    void CopyCurrentRenderTexture(Engine::Camera* camera,
                                  const std::shared_ptr<Engine::RenderTexture>& texture);

    bool IsTurning() const { return m_turning; }

    static void Reflect(Engine::TypeBuilder<BookController>& t);

private:
    void Turn(PageTurnAnimation* animation, bool forward, std::function<void()> completed);
    // The scene values a turn needs, logged once when one is missing.
    bool IsReady(PageTurnAnimation* animation);

    bool m_turning = false;
    bool m_reported = false;
};
