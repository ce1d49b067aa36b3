#include "game/Puzzles/PuzzleManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleManager> kPuzzleManagerComponent;

PuzzleSetting* BranchPuzzles() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Puzzle.get() : nullptr;
}
}  // namespace

void PuzzleManager::Init(bool isResetState) {
    if (isResetState) ResetState();
    m_runningKey.clear();
}

void PuzzleManager::BuildInfos() {
    if (m_infosBuilt) return;
    PuzzleSetting* setting = BranchPuzzles();
    if (!setting) return;  // no branch yet: try again on the next lookup
    m_infosBuilt = true;
    for (const PuzzleInfo* info : setting->Infos()) m_infos.emplace(info->Key(), info);
}

const PuzzleInfo* PuzzleManager::GetInfo(std::string_view key) {
    BuildInfos();
    auto it = m_infos.find(key);
    return it == m_infos.end() ? nullptr : it->second;
}

PuzzleState PuzzleManager::GetState(std::string_view key) const {
    auto it = m_states.find(key);
    return it == m_states.end() ? PuzzleState::Unknown : it->second;
}

void PuzzleManager::ResetState() {
    m_states.clear();
    if (PuzzleSetting* setting = BranchPuzzles())
        for (const PuzzleInfo* info : setting->Infos()) m_states.emplace(info->Key(), PuzzleState::Before);
}

void PuzzleManager::SetState(std::string_view key, PuzzleState state) {
    auto it = m_states.find(key);
    if (it == m_states.end())
        m_states.emplace(std::string(key), state);
    else
        it->second = state;
}

void PuzzleManager::SkipPuzzle(std::string_view key) {
    if (GetState(key) == PuzzleState::Current) SetState(key, PuzzleState::Skip);
}

bool PuzzleManager::IsPassPuzzle(std::string_view key) const {
    auto it = m_states.find(key);
    if (it == m_states.end()) {
        Engine::Debug::LogError("PuzzleManager.IsPassPuzzle() : " + std::string(key) + " is not found.");
        return false;
    }
    return it->second == PuzzleState::After;
}

bool PuzzleManager::IsPassOrSkipPuzzle(std::string_view key) const {
    auto it = m_states.find(key);
    if (it == m_states.end()) {
        Engine::Debug::LogError(Engine::Format("Not find puzzle key: {0}", key));
        return false;
    }
    return it->second == PuzzleState::After || it->second == PuzzleState::Skip;
}

void PuzzleManager::Reflect(Engine::TypeBuilder<PuzzleManager>&) {}

}  // namespace Tarn::Puzzles
