// The flow's puzzle calls on PuzzleManager.
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::Puzzles {

Engine::Task<void> PuzzleManager::Load(std::string key, bool) {
    m_flowCalls.push_back("Load " + key);
    co_return;
}
Engine::Task<void> PuzzleManager::EnterPuzzle(std::string key) {
    m_flowCalls.push_back("Enter " + key);
    co_return;
}
Engine::Task<void> PuzzleManager::ExitPuzzle(std::string key, bool, bool) {
    m_flowCalls.push_back("Exit " + key);
    co_return;
}
void PuzzleManager::PendPuzzle(std::string_view key) {
    m_flowCalls.push_back("Pend " + std::string(key));
}

}  // namespace Tarn::Puzzles
