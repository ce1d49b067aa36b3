#pragma once
// Shows the rating dialog on request (and once after the configured minutes). One dialog at a
// time: a request while one is open does nothing.
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/RateMe/RateMeSettings.h"

namespace Marquee::RateMeExperience {

class RateMeView;

class RateMeManager : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "RateMeManager"; }
    void Awake() override;

    // The manager made last; null when none lives.
    static RateMeManager* Instance();
    void ShowPopup();
    // The open dialog, empty when none is.
    Engine::Ref<RateMeView> OpenView() const { return m_open; }

    std::shared_ptr<Internal::RateMeSettings> _rateMeSettings;
    std::shared_ptr<Engine::Prefab> _rateMeViewPrefab;

    static void Reflect(Engine::TypeBuilder<RateMeManager>& t);

private:
    Engine::Routine ShowAfter(float seconds);
    Engine::Ref<RateMeView> m_open;
};

}  // namespace Marquee::RateMeExperience
