#pragma once
// Makes sure the main scene "_Main" is loaded: a panorama scene opened on its own constructs
// the one MainScene, which pulls "_Main" in additively and notes that the game did not start
// from it (IsRunningbyMain), so Main starts straight in-game.
#include <memory>
#include <string_view>

namespace Tarn {

class MainScene {
public:
    static constexpr std::string_view MAIN_SCENE_STRING = "_Main";

    static MainScene* Init();
    static MainScene* Instance() { return Init(); }
    static bool IsRunningbyMain() { return s_isRunningbyMain; }

    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

private:
    MainScene();

    static inline std::unique_ptr<MainScene> m_instance;
    static inline bool m_hasLoaded = false;
    static inline bool s_isRunningbyMain = true;
};

}  // namespace Tarn
