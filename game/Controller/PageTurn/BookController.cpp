/*
 * Runs a book's page turns by moving render textures between the camera, the two page materials
 * and the leaf. Init must run before the first turn, since it captures the opening page into
 * tempCurrentPageTexture, the image of the page being left. Turn captures the new content into
 * tempNextPageTexture, aims the camera at nextPageTexture and starts the animation, whose callback
 * leads to OnTurnPageComplete. That settles both pages on currentPageTexture and captures again
 * for the next turn. The caller must change the content before asking for a turn.
 */
#include "game/Controller/PageTurn/BookController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Controller/PageTurn/PageTurnAnimation.h"

namespace {
const Engine::RegisterComponent<BookController> kBookControllerComponent;

void Show(const std::shared_ptr<Engine::Material>& material, std::shared_ptr<Engine::RenderTexture> texture) {
    if (material) material->SetMainTexture(std::move(texture));
}
}  // namespace

void BookController::Init() {
    OnTurnPageComplete(nullptr);
}

void BookController::CopyCurrentRenderTexture(Engine::Camera* camera,
                                              const std::shared_ptr<Engine::RenderTexture>& texture) {
    // Raised even without a camera or texture, so listeners get the matching true in either case.
    UpdatePageEvent.Invoke(false);
    if (camera && texture) {
        // The old target is kept and put back, so a capture does not redirect the camera's regular
        // drawing.
        std::shared_ptr<Engine::RenderTexture> previous = camera->targetTexture();
        camera->SetTargetTexture(texture);
        camera->Render();
        camera->SetTargetTexture(std::move(previous));
        Engine::RenderTexture::SetActive(nullptr);
    }
    UpdatePageEvent.Invoke(true);
}

bool BookController::IsReady(PageTurnAnimation* animation) {
    if (bookCamera && animation && currentPageTexture && nextPageTexture && tempCurrentPageTexture &&
        tempNextPageTexture)
        return true;
    if (!m_reported) {
        m_reported = true;
        Engine::Debug::LogWarning("[BookController] " + gameObject()->name() +
                                  " lacks its camera, a render texture or a turn animation");
    }
    return false;
}

void BookController::NextPage(std::function<void()> completed) {
    Turn(nextPageAnimation.get(), true, std::move(completed));
}

void BookController::PreviousPage(std::function<void()> completed) {
    Turn(previousPageAnimation.get(), false, std::move(completed));
}

void BookController::Turn(PageTurnAnimation* animation, bool forward, std::function<void()> completed) {
    // One turn at a time: a second tap mid-turn would play two flip-books over each other.
    if (m_turning || !IsReady(animation)) return;
    // Set before Play, so a callback that comes straight back clears the flag after it was set.
    m_turning = true;
    Engine::Debug::Log("[BookController] " + gameObject()->name() +
                       (forward ? " turns forward" : " turns back"));
    CopyCurrentRenderTexture(bookCamera.get(), tempNextPageTexture);
    // From here the camera no longer draws into currentPageTexture, so the page still showing it
    // keeps the old content.
    bookCamera->SetTargetTexture(nextPageTexture);
    Show(forward ? rightPage : leftPage, nextPageTexture);
    // Going forward, the leaf's left material carries the old page and the right one the new;
    // going back they swap.
    Show(animation->leftSideMaterial, forward ? tempCurrentPageTexture : tempNextPageTexture);
    Show(animation->rightSideMaterial, forward ? tempNextPageTexture : tempCurrentPageTexture);
    // The Ref turns null if the book is destroyed mid-turn; completed is then not called either.
    Engine::Ref<BookController> self(this);
    animation->Play([self, completed = std::move(completed)]() mutable {
        if (!self) return;
        // Cleared before completed runs, so completed may start another turn.
        self->m_turning = false;
        self->OnTurnPageComplete(std::move(completed));
    });
}

void BookController::OnTurnPageComplete(std::function<void()> completed) {
    if (bookCamera && tempCurrentPageTexture) {
        CopyCurrentRenderTexture(bookCamera.get(), tempCurrentPageTexture);
        // Has to follow the capture, which puts back the target the turn had set.
        bookCamera->SetTargetTexture(currentPageTexture);
    }
    Show(leftPage, currentPageTexture);
    Show(rightPage, currentPageTexture);
    if (completed) completed();
}

void BookController::Reflect(Engine::TypeBuilder<BookController>& t) {
    t.Field("bookCamera", &BookController::bookCamera);
    t.Field("leftPage", &BookController::leftPage);
    t.Field("rightPage", &BookController::rightPage);
    t.Field("currentPageTexture", &BookController::currentPageTexture);
    t.Field("nextPageTexture", &BookController::nextPageTexture);
    t.Field("tempCurrentPageTexture", &BookController::tempCurrentPageTexture);
    t.Field("tempNextPageTexture", &BookController::tempNextPageTexture);
    t.Field("nextPageAnimation", &BookController::nextPageAnimation);
    t.Field("previousPageAnimation", &BookController::previousPageAnimation);
    t.Field("UpdatePageEvent", &BookController::UpdatePageEvent);
    t.Method("Init", &BookController::Init);
    // The cast picks the overload without arguments, as the bare name fits two.
    t.Method("NextPage", static_cast<void (BookController::*)()>(&BookController::NextPage));
    t.Method("PreviousPage", static_cast<void (BookController::*)()>(&BookController::PreviousPage));
}
