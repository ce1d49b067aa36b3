#pragma once
// A book that starts closed: opening turns the cover leaf while the whole book slides from
// the centred cover position to where it is read, closing does the reverse, and the lock is
// held for the whole switch. While closed the pages are hidden and not interactable.
#include "engine/math/Vector3.h"
#include "game/Controller/Book/BookControllerBase.h"
#include "game/Controller/Book/BookCoverHandler.h"

namespace Tarn::Controllers {

class BookController_Cover : public BookControllerBase {
public:
    Engine::Ref<Engine::Transform> m_moveRoot;
    Engine::Ref<BookCoverHandler> m_cover;
    Engine::Ref<Engine::Transform> m_coverPoint;

    BookCoverHandler* Cover() const { return m_cover.get(); }

    void Awake() override;
    void Init() override;
    Engine::Task<void> SwitchState(BookState state, bool isTween, bool isGotoFirstPage,
                                   std::function<void()> soundCallback,
                                   std::function<void()> completed) override;
    void ActiveBook(bool active);
    Engine::Task<void> TweenMoveToContentPos(bool isTween, std::function<void()> callback);
    Engine::Task<void> TweenMoveToCoverPos(bool isTween, std::function<void()> callback);

    static void Reflect(Engine::TypeBuilder<BookController_Cover>& t);

private:
    void Opened(std::function<void()> done);

    Engine::Vector3 m_coverClose;
    Engine::Vector3 m_coverOpen;
};

}  // namespace Tarn::Controllers
