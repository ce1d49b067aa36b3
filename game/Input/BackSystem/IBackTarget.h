#pragma once
// Something the player can leave with "back": a view target, the backpack bar, an item pop-up,
// a menu, screen or dialog. Targets add and remove themselves on the back stack (BackManager),
// which never owns them.
#include <string>

#include "engine/async/Task.h"
#include "game/Input/BackSystem/BackPriority.h"

namespace Tarn::Inputs {

class IBackTarget {
public:
    virtual ~IBackTarget() = default;
    virtual BackPriority Priority() const = 0;
    // Whether a back request may leave this target now.
    virtual bool CanBack() const = 0;
    // Whether the on-screen back button shows while this target is on top.
    virtual bool ShowBackBtn() const = 0;
    // The target becomes, or stops being, the active one.
    virtual Engine::Task<void> OnEnter() = 0;
    virtual Engine::Task<void> OnLeave() = 0;
    // Asked first when a back request reaches the target; false refuses the back.
    virtual Engine::Task<bool> ReqeustToBack() = 0;
    // The back was accepted; runs before the target is popped.
    virtual Engine::Task<void> OnBackStart() = 0;
    // The text form used in log lines.
    virtual std::string ToString() const { return "IBackTarget"; }
};

}  // namespace Tarn::Inputs
