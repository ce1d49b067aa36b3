#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween. Items are
// added in the frame the sequence is made (it starts moving in the next frame); a tween put in a
// sequence is driven by it and no longer on its own.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(moveIn).Join(fadeIn).AppendInterval(1).AppendCallback([&] { Ready(); });
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween appended or inserted (alongside it).
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    // At the start, moving everything else back by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // A callback at `seconds`; beyond the end it lengthens the sequence.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    detail::SequenceCore* Editable() const;
};

}  // namespace Engine
