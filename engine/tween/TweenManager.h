#pragma once
// Runs the root tweens once per frame, after Update and the routines (the loop's AfterUpdate
// phase). A tween made during a frame first moves in the next one. The list of roots is kept
// without per-frame allocation; killed roots are dropped and released after the pass.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> core);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Root cores whose target is `target` (null: every root).
    int Kill(const void* target, bool complete, bool all);
    bool IsTweening(const void* target, bool alsoCheckIfIsPlaying) const;
    int ActiveCount() const;
    int PlayingCount() const;

    Ease DefaultEase() const { return m_defaultEase; }
    void SetDefaultEase(Ease ease) { m_defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

private:
    TweenManager();
    void InstallHook();
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> m_roots;
    std::vector<std::shared_ptr<TweenCore>> m_released;  // reused scratch list
    // Killed roots stay listed until the end of the next pass: a kill may come from inside a
    // setter or callback of the very tween it ends.
    unsigned m_seenChanges = 0;
    Ease m_defaultEase = Ease::OutQuad;
    bool m_updating = false;
};

}  // namespace Engine::detail
