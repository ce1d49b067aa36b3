#pragma once
// Moves a selection over one screen's d-pad targets: the d-pad picks the next target on the
// pressed side (nearest first), and the pointer warps onto it so the trigger clicks it; each
// frame the target under the gamepad pointer (within 60 px for user-interface targets) becomes
// the selection. Its subscriptions live as long as the owning component.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ObjState.h"
#include "engine/math/Vector2.h"
#include "engine/rx/Subscription.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class MonoBehaviour;
}

namespace Tarn::Inputs {

class TarnDPadSelect : public IGamepadInputReciever {
public:
    static constexpr float allowDistance = 60.0f;

    TarnDPadSelect(Engine::MonoBehaviour* entity, const std::vector<ITarnSelectable*>& targets,
                   ITarnSelectable* defaultTarget);
    ~TarnDPadSelect() override;
    TarnDPadSelect(const TarnDPadSelect&) = delete;
    TarnDPadSelect& operator=(const TarnDPadSelect&) = delete;

    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2 vec) override { FindNeareast(vec); }
    void OnTrigger() override {}
    void OnTriggerRelease() override {}
    virtual void OnPointerOutOfSelecting() {}
    virtual void Dispose();

    void FindNeareast(Engine::Vector2 vec);
    void FindNeareast2(Engine::Vector2 vec);
    ITarnSelectable* GetNeareastByDistanceMethod(Engine::Vector2 vec);
    ITarnSelectable* GetNeareastByDistanceAndSizeMethod(Engine::Vector2 vec);
    void MoveToSelecting();
    void MoveToDefault();

    ITarnSelectable* selecting = nullptr;
    size_t Count() const { return _selectTargets.size(); }
    const std::vector<ITarnSelectable*>& targets() const { return _selectTargets; }
    // Runs the per-frame pointer check now (the entity's update runs it every frame).
    void Tick();

protected:
    // Drops the targets whose objects were destroyed (and forgets them as selection or default).
    void DropDestroyed();

    bool _disableTicker = false;

private:
    std::vector<ITarnSelectable*> SortedFrom(Engine::Vector2 from) const;
    std::vector<ITarnSelectable*> OnSide(const std::vector<ITarnSelectable*>& sorted,
                                         Engine::Vector2 vec) const;
    ITarnSelectable* NearestToPointer() const;

    ITarnSelectable* _default;
    std::vector<ITarnSelectable*> _selectTargets;
    // Parallel to the targets: the life each target is watched by, when it has one.
    std::vector<std::optional<std::weak_ptr<Engine::ObjState>>> _watched;
    std::vector<Engine::Rx::Subscription> _disposables;
    Engine::Vector2 _lastMousePosition;
};

}  // namespace Tarn::Inputs
