#pragma once
// Lock puzzles built in code over the puzzle rig: a puzzle component on a fresh object, entered
// in a state without a template, and the sounds the puzzle plays.
#include <string>
#include <vector>

#include "audio/AudioInstruction.h"
#include "audio/VixAudioManager.h"
#include "engine/core/GameObject.h"
#include "tests/game/Puzzles/PuzzleRig.h"

namespace LockTest {

using namespace PuzzleTest;

class LockRig : public PuzzleRig {
protected:
    LockRig() {
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot") sounds.push_back(i.Key);
        });
    }
    ~LockRig() override { Vix::VixAudioManager::SetListener(nullptr); }

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // The puzzle made playable as the manager would: Init, the state's entry, shown.
    void EnterAs(PuzzleBase* puzzle, PuzzleState state) {
        puzzle->Init();
        if (state == PuzzleState::Current) manager->CurrentPuzzle(puzzle->Key());
        if (state == PuzzleState::After) manager->PassPuzzle(puzzle->Key());
        puzzle->OnTransitionStart();
        puzzle->RaisePuzzleStateEvents();
        puzzle->gameObject()->SetActive(true);
        Tick();
        puzzle->OnTransitionEnd();
    }
    bool Played(const std::string& key) const {
        return std::find(sounds.begin(), sounds.end(), key) != sounds.end();
    }
    size_t PlayedCount(const std::string& key) const {
        return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), key));
    }

    std::vector<std::string> sounds;
};

}  // namespace LockTest
