#pragma once
// Works out which objects receive the gamepad: the raw top of the back stack (so the backpack
// bar receives while open), a component top only while it is active and enabled. Gathers after
// every change of the stack's top (and every 0.1 s), debounced by 0.1 s and a frame late, and
// re-checks every 0.1 s; each check also works out the overlay's hint keys for the receivers.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"

namespace Engine {
class MonoBehaviour;
struct ObjState;
}  // namespace Engine

namespace Tarn::UI {
class GamepadOverlayHandler;
}

namespace Tarn::Inputs {

class GamepadSetting;
class IBackTarget;
class IGamepadInputReciever;
class IAdditionalButtonGamepadReciever;
class ICompletedGamepadReciever;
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
    // Each receiver's wider interfaces (null when it has none), entry for entry beside
    // recieverRefs(), worked out as it joins: a cast per frame costs more than the rest of an
    // idle frame's input.
    struct RecieverKinds {
        IAdditionalButtonGamepadReciever* additional = nullptr;
        ICompletedGamepadReciever* completed = nullptr;
        static RecieverKinds Of(IGamepadInputReciever* reciever);
    };
    const std::vector<RecieverKinds>& recieverKinds() const { return m_recieverKinds; }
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

    // What the top of the back stack is, worked out once per top: a cast across these classes
    // costs more than the rest of an idle frame's input. An engine object is known again by its
    // life; any other top is worked out every time.
    struct TopKinds {
        IBackTarget* top = nullptr;
        std::weak_ptr<Engine::ObjState> life;
        Engine::MonoBehaviour* component = nullptr;
        IGamepadInputReciever* reciever = nullptr;
    };
    const TopKinds& KindsOf(IBackTarget* top);

    std::vector<IGamepadInputReciever*> m_recievers;
    std::vector<Engine::InterfaceRef<IGamepadInputReciever>> m_recieverRefs;
    std::vector<RecieverKinds> m_recieverKinds;
    // The component top's life, to drop the receivers the moment it goes.
    std::vector<Engine::Ref<Engine::MonoBehaviour>> m_cachedPotentialRecieverObjects;
    // Each cached component as a receiver (null when it is none), worked out as it is cached.
    std::vector<IGamepadInputReciever*> m_cachedPotentialRecievers;
    TopKinds m_top;
    // The receivers the last change replaced: one that stays keeps its handle and kinds.
    std::vector<Engine::InterfaceRef<IGamepadInputReciever>> m_lastRecieverRefs;
    std::vector<RecieverKinds> m_lastRecieverKinds;
    std::vector<std::string> m_overlayKeys;
    std::vector<std::string> m_keyPool;
    std::map<std::string, std::vector<DisplayKey>, std::less<>> m_overlayDisplayKeys;
    // The hint keys of a receiver's type, looked up by its names once per type (null for none).
    mutable std::unordered_map<std::type_index, const std::vector<DisplayKey>*> m_keysOfType;
    // Hint keys whose missing table row was reported: the check reruns on every update.
    mutable std::set<std::string, std::less<>> m_reportedMissingRows;
};

}  // namespace Tarn::Inputs
