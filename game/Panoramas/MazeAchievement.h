#pragma once
// Counts the player's entries into the maze panorama (kept in the device store, so it survives
// restarts) and unlocks its achievement on the entry after EnterCount.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {
struct PanoramaSwitchedEvent;
}

namespace Tarn::Panoramas {

class MazeAchievement : public Engine::MonoBehaviour {
public:
    static constexpr const char* MazeASceneName = "Panorama_Maze_A";
    static constexpr const char* FFBPEntryname = "MazeA_Count";

    std::string achievementName;
    int EnterCount = 5;

    void Start() override;
    // Stores a count of 0 (an authoring hook; the game never calls it).
    void Reset();
    void OnPanoramaSwitched(const Common::PanoramaSwitchedEvent& e);

    static void Reflect(Engine::TypeBuilder<MazeAchievement>& t);
};

}  // namespace Tarn::Panoramas
