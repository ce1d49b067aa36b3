/*
 * Swings a book's cover leaf between shut and open, keeping its visible face and its parent layer
 * in step with the angle. Open and Close either place the leaf at once through Reset or hand over
 * to Turn, which plays two tween halves with Switch between them. m_state records the resting or
 * turning position as they go. A face or layer reference that is not set is skipped.
 */
#include "game/Controller/Book/BookCoverHandler.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/TransformTweens.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookCoverHandler> kBookCoverHandlerComponent;
}  // namespace

namespace Tarn::Controllers {

// Without an m_param the turn runs on BookParam's own defaults; the static keeps them alive behind
// the returned reference.
const BookParam& BookCoverHandler::Param() const {
    static const BookParam kDefaults;
    return m_param ? *m_param : kDefaults;
}

Engine::Quaternion BookCoverHandler::GetQuaternion(float angle) {
    return Engine::Quaternion::Euler(0, angle, 0);
}

void BookCoverHandler::Reset(bool isOpen) {
    transform()->SetLocalRotation(GetQuaternion(isOpen ? 180.0f : 0.0f));
    Switch(isOpen);
}

void BookCoverHandler::Switch(bool isOpen) {
    if (Engine::GameObject* outside = m_cover.get()) outside->SetActive(!isOpen);
    if (Engine::GameObject* inside = m_page.get()) inside->SetActive(isOpen);
    if (Engine::Transform* layer = isOpen ? m_lowerLayer.get() : m_upperLayer.get())
        transform()->SetParent(layer, true);
}

Engine::Task<void> BookCoverHandler::Open(bool isTween, std::function<void()> callback) {
    if (m_state == BookCoverState::Page && callback) callback();
    if (!isTween) {
        Reset(true);
        if (Engine::Transform* lower = m_lowerLayer.get()) transform()->SetParent(lower, true);
        m_state = BookCoverState::Page;
        if (callback) callback();
        co_return;
    }
    co_await Turn(true, std::move(callback));
}

Engine::Task<void> BookCoverHandler::Close(bool isTween, std::function<void()> callback) {
    if (m_state == BookCoverState::Cover && callback) callback();
    if (!isTween) {
        Reset(false);
        if (Engine::Transform* upper = m_upperLayer.get()) transform()->SetParent(upper, true);
        m_state = BookCoverState::Cover;
        if (callback) callback();
        co_return;
    }
    co_await Turn(false, std::move(callback));
}

Engine::Task<void> BookCoverHandler::Turn(bool open, std::function<void()> callback) {
    using namespace Engine::TransformTweens;
    m_state = open ? BookCoverState::Cover_To_Page : BookCoverState::Page_To_Cover;
    const BookParam& p = Param();
    // With the default 0.6 s each half lasts 0.3 s: x scale goes to 0.4 while the angle reaches
    // 90, then returns to 1 while the angle runs on to 180 or back to 0.
    const float half = p.Rotation_Time * 0.5f;
    // The component can be destroyed while a tween is awaited, so this reference is tested after
    // each wait, before members are used. The callback does not run in that case.
    Engine::Ref<BookCoverHandler> self(this);
    Engine::Transform* leaf = transform();
    // Not awaited itself: it has the same length as the rotation below, which is.
    DOScaleX(leaf, p.Rotation_ScaleX, half).SetEase(p.Rotation_Curve);
    co_await DOLocalRotate(leaf, {0, 90, 0}, half).SetEase(p.Rotation_Curve).AwaitCompletion();
    if (!self) co_return;
    // Edge-on: the other face shows from here.
    Switch(open);
    DOScaleX(leaf, 1, half).SetEase(p.Rotation_Curve);
    co_await DOLocalRotate(leaf, {0, open ? 180.0f : 0.0f, 0}, half)
        .SetEase(p.Rotation_Curve)
        .AwaitCompletion();
    if (!self) co_return;
    if (Engine::Transform* layer = open ? m_lowerLayer.get() : m_upperLayer.get())
        leaf->SetParent(layer, true);
    // Set before the callback, so a callback that reads CoverState() sees the finished position.
    m_state = open ? BookCoverState::Page : BookCoverState::Cover;
    if (callback) callback();
}

void BookCoverHandler::Reflect(Engine::TypeBuilder<BookCoverHandler>& t) {
    t.Field("m_lowerLayer", &BookCoverHandler::m_lowerLayer);
    t.Field("m_upperLayer", &BookCoverHandler::m_upperLayer);
    t.Field("m_cover", &BookCoverHandler::m_cover);
    t.Field("m_page", &BookCoverHandler::m_page);
    t.Field("m_param", &BookCoverHandler::m_param);
}

}  // namespace Tarn::Controllers
