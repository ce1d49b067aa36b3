/*
 * Forwards timeline edits from the handle to the SequenceCore behind it. Each call returns the
 * handle whether or not the core took the item, so a chain carries on past a refused one.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace Engine {

detail::SequenceCore* Sequence::Editable() const {
    detail::TweenCore* core = Live();
    // The IsSequence test is what makes the static_cast valid; an empty or killed handle gives
    // null and the edit is dropped.
    return core && core->IsSequence() ? static_cast<detail::SequenceCore*>(core) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Editable()) s->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Editable()) s->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto* s = Editable()) s->Insert(seconds, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Editable()) s->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Editable()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Editable()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current duration is the end of everything so far. A tween appended next starts at that
    // same time, but the callback runs first because it comes earlier in the list.
    if (auto* s = Editable()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* s = Editable()) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace Engine
