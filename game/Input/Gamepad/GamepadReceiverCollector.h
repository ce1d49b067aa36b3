#pragma once
// Works out which objects receive the gamepad: the raw top of the back stack (so the backpack
// bar receives while open), a component top only while it is active and enabled. Gathers after
// every change of the stack's top (and every 0.1 s), debounced by 0.1 s and a frame late, and
// re-checks every 0.1 s; each check also works out the overlay's hint keys for the receivers.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"

namespace Engine {
class MonoBehaviour;
}

namespace Tarn::UI {
class GamepadOverlayHandler;
}

namespace Tarn::Inputs {

class GamepadSetting;
class IGamepadInputReciever;
struct DisplayKey;

class GamepadReceiverCollector {
public:
    static constexpr double kPeriod = 0.1;

    // Subscribes for the owner's lifetime; a null setting gives no hint keys.
    GamepadReceiverCollector(Engine::MonoBehaviour* owner, const GamepadSetting* setting);

    // The receivers served now (null entries are skipped by the broadcaster).
    const std::vector<IGamepadInputReciever*>& recievers() const { return m_recievers; }
    // The same receivers as handles that read null once a receiver's object is destroyed.
    const std::vector<Engine::InterfaceRef<IGamepadInputReciever>>& recieverRefs() const {
        return m_recieverRefs;
    }
    const std::vector<std::string>& overlayKeys() const { return m_overlayKeys; }
    UI::GamepadOverlayHandler* overlayUI() const;

    void GatherRecieversFromBackTarget();
    void UpdateRecieversCollection();

private:
    void CheckAndUpdateDisplayKeys(IGamepadInputReciever* reciever, std::vector<std::string>& keys) const;
    bool IsOverlayKeyConstrained(const DisplayKey& key) const;
    void OnOverlayKeysChanged();

    void SetRecievers(IGamepadInputReciever* only);
    void AddReciever(IGamepadInputReciever* r);

    std::vector<IGamepadInputReciever*> m_recievers;
    std::vector<Engine::InterfaceRef<IGamepadInputReciever>> m_recieverRefs;
    // The component top's life, to drop the receivers the moment it goes.
    std::vector<Engine::Ref<Engine::MonoBehaviour>> m_cachedPotentialRecieverObjects;
    std::vector<std::string> m_overlayKeys;
    std::vector<std::string> m_keyPool;
    std::map<std::string, std::vector<DisplayKey>, std::less<>> m_overlayDisplayKeys;
    // Hint keys whose missing table row was reported: the check reruns on every update.
    mutable std::set<std::string, std::less<>> m_reportedMissingRows;
};

}  // namespace Tarn::Inputs
