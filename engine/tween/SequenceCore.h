#pragma once
// A timeline of nested tweens and callbacks. The sequence drives its nested cores by moving a
// cursor over its own time: every item the cursor reaches or passes is brought to the matching
// local time (forwards in order, backwards in reverse order), so a later tween of the same
// property starts from where an earlier one left it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Items can be added only until the sequence first moves; a core can join one sequence only,
    // before it has moved. False (with a warning) when refused.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(m_lastStart, tween); }
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);

    bool TreeTargetsAlive() const override;
    void ResetToStart() override;
    void Release() override;
    void KillNested();

protected:
    void Startup() override;
    void ApplyLoopPosition(int loopIndex, double loopPosition, bool callbacks) override;
    void BeginLoop(int loopIndex) override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        double start = 0;
        double end = 0;
    };
    bool CanEdit() const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Shift(double by);
    void UpdateDuration();
    void MoveCursor(double to, bool callbacks);
    void RewindItems();

    std::vector<Item> m_items;
    double m_length = 0;  // intervals and callbacks beyond the last tween
    double m_lastStart = 0;
    double m_cursor = 0;
    bool m_freshLoop = true;  // items at the cursor itself are still due
};

}  // namespace Engine::detail
