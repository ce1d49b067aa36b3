#pragma once
// Unlocks its achievement once every point of a list has been clicked within one stay (the
// clicked keys are kept in memory only).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::Panoramas {

class NPClickedAchievement : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<NPHandlerBase>> targetNPs;
    std::string achievementName;

    void Start() override;
    void OnNPClicked(NPHandlerBase* np);
    const std::vector<std::string>& ListenedEvents() const { return m_listenedEvents; }

    static void Reflect(Engine::TypeBuilder<NPClickedAchievement>& t);

private:
    std::vector<std::string> m_listenedEvents;
};

}  // namespace Tarn::Panoramas
