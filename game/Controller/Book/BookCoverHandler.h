#pragma once
// The cover leaf of a book: closed at 0 degrees about the vertical axis above the pages, open
// at 180 below them. A turn runs in two halves, narrowing the leaf on its x axis toward
// edge-on, where the outside face gives way to the inside, then widening it again.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Controller/Book/BookCoverState.h"
#include "game/Controller/Book/BookParam.h"

namespace Tarn::Controllers {

class BookCoverHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> m_lowerLayer;
    Engine::Ref<Engine::Transform> m_upperLayer;
    Engine::Ref<Engine::GameObject> m_cover;
    Engine::Ref<Engine::GameObject> m_page;
    std::shared_ptr<BookParam> m_param;

    BookCoverState CoverState() const { return m_state; }

    void Init(bool isOpen) { Reset(isOpen); }
    void Reset(bool isOpen);
    void Switch(bool isOpen);
    static Engine::Quaternion GetQuaternion(float angle);
    Engine::Task<void> Open(bool isTween, std::function<void()> callback);
    Engine::Task<void> Close(bool isTween, std::function<void()> callback);

    static void Reflect(Engine::TypeBuilder<BookCoverHandler>& t);

private:
    Engine::Task<void> Turn(bool open, std::function<void()> callback);
    const BookParam& Param() const;

    BookCoverState m_state = BookCoverState::Cover;
};

}  // namespace Tarn::Controllers
