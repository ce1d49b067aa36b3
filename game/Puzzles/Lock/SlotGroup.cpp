/*
 * Rolls a reel of images one step at a time by sliding their common root and moving an image from
 * one end of the strip to the other, so a finite list seems endless. The two buttons send rolls of
 * 1 and -1; Roll keeps current in step with the picture shown and raises the finished and answer
 * events. m_isTweening drops rolls that arrive while one is running.
 */
#include "game/Puzzles/Lock/SlotGroup.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Puzzles/Common/IButton.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<SlotGroup> kSlotGroupComponent;

// Null both for an unset object and for one without an IButton, so callers test once.
IButton* ButtonOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* go = object.get();
    return go ? go->GetComponent<IButton>() : nullptr;
}
}  // namespace

void SlotGroup::Awake() {
    // With either object unset, neither button is wired.
    if (!m_positiveBtnObj.get() || !m_negtiveBtnObj.get()) return;
    // The subscriptions end with the reel: a callback whose target is gone is never called.
    static const char kForward = 0, kBackward = 0;
    if (IButton* positive = ButtonOf(m_positiveBtnObj))
        positive->onClick().AddListener(Engine::Callback<>::Make(this, &kForward, [this] { SendRoll(1); }));
    if (IButton* negative = ButtonOf(m_negtiveBtnObj))
        negative->onClick().AddListener(Engine::Callback<>::Make(this, &kBackward, [this] { SendRoll(-1); }));
}

void SlotGroup::Start() {
    if (m_sprites.empty() || !m_default.get()) return;
    current = m_default;
    const int k = IndexOf(m_default.get());
    if (k < 0) return;
    // With the default at index 2, the root starts two offsets along and images 0 and 1 go to the
    // other end, as if the reel had rolled forward twice.
    if (Engine::Transform* root = m_root.get())
        root->SetLocalPosition(root->localPosition() + m_offset * static_cast<float>(k));
    for (int i = 0; i < k; ++i) MoveToTop(m_sprites[static_cast<size_t>(i)].get());
}

bool SlotGroup::IsCorrect() const {
    return current.get() == m_answer.get();
}

Engine::Task<void> SlotGroup::Roll(int direction) {
    if (m_isTweening || m_isLocked) co_return;
    RaiseClickEvent();
    m_isTweening = true;
    // Backward, the image about to appear must be in place before the slide; forward, the outgoing
    // one is moved only after the slide, when it has left its place.
    if (direction < 0) {
        current = Previous(current.get());
        MoveToBottom(current.get());
    }
    co_await MoveRoot(m_offset * static_cast<float>(direction)).AwaitCompletion();
    if (direction > 0) {
        MoveToTop(current.get());
        current = Next(current.get());
    }
    m_isTweening = false;
    // m_isTweening is already cleared, so listeners find the reel idle. The answer event follows
    // only when the reel stops on its answer.
    RaiseRollFinishedEvent();
    if (IsCorrect()) RaiseCheckAnswerEvent();
}

int SlotGroup::IndexOf(const Engine::Image* image) const {
    if (!image) return -1;
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (m_sprites[i].get() == image) return static_cast<int>(i);
    return -1;
}

// An image outside the list (a default that is not one of them) is followed by the first and
// preceded by the last.
Engine::Image* SlotGroup::Next(const Engine::Image* image) const {
    if (m_sprites.empty()) return nullptr;
    const int n = static_cast<int>(m_sprites.size());
    const int i = IndexOf(image);
    return m_sprites[static_cast<size_t>(i < 0 ? 0 : (i + 1) % n)].get();
}

Engine::Image* SlotGroup::Previous(const Engine::Image* image) const {
    if (m_sprites.empty()) return nullptr;
    const int n = static_cast<int>(m_sprites.size());
    const int i = IndexOf(image);
    // Adding n keeps the remainder from going negative: from index 0 of 4, (0 - 1 + 4) % 4 gives
    // 3.
    return m_sprites[static_cast<size_t>(i < 0 ? n - 1 : (i - 1 + n) % n)].get();
}

// Moves an image by the whole strip's length along the reel's axis: with 5 images and an offset of
// 100 it shifts by 500 times sign.
void SlotGroup::Shift(Engine::Image* image, float sign) const {
    if (!image) return;
    const float count = static_cast<float>(m_sprites.size());
    Engine::Transform* t = image->transform();
    Engine::Vector3 p = t->localPosition();
    switch (m_direction) {
        case SlotDirection::Horizontal:
            p.x += sign * count * m_offset.x;
            break;
        case SlotDirection::Vertical:
            p.y += sign * count * m_offset.y;
            break;
        default:
            return;
    }
    t->SetLocalPosition(p);
}

void SlotGroup::Reflect(Engine::TypeBuilder<SlotGroup>& t) {
    t.Base<SlotGroupBase>();
    t.Field("m_sprites", &SlotGroup::m_sprites);
    t.Field("m_default", &SlotGroup::m_default);
    t.Field("m_answer", &SlotGroup::m_answer);
    t.Field("m_positiveBtnObj", &SlotGroup::m_positiveBtnObj);
    t.Field("m_negtiveBtnObj", &SlotGroup::m_negtiveBtnObj);
    t.Field("m_defaultIndex", &SlotGroup::m_defaultIndex);
    t.Field("m_answerIndex", &SlotGroup::m_answerIndex);
}

}  // namespace Tarn::Puzzles
