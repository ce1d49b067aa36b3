#pragma once
// One light effect of the thunder sequence, with its thunder sound. Playing it plays every
// playable reachable through its concurrent list at the same time and ends with the slowest.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Puzzles::Thunder {

class ThunderPlayableBase : public Engine::MonoBehaviour {
public:
    using Visited = std::unordered_set<const ThunderPlayableBase*>;

    std::string m_thunderSound;
    std::vector<Engine::Ref<ThunderPlayableBase>> m_concurrentPlayables;

    Engine::Task<void> Play();
    // Fails (InvalidOperationException) when this playable was reached before in the same play.
    Engine::Task<void> PlayConcurrentPlayables(std::shared_ptr<Visited> visited);
    void PlaySound();

    static void Reflect(Engine::TypeBuilder<ThunderPlayableBase>& t);

protected:
    virtual Engine::Task<void> PlayImplement() = 0;
};

}  // namespace Tarn::Puzzles::Thunder
