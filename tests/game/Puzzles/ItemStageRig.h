#pragma once
// An item puzzle with a second stage, in the puzzle rig: its drop target, its before and after
// looks and one reward the pick-up listener waits for; the sounds it plays are recorded.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "tests/game/Puzzles/PuzzleRig.h"

namespace PuzzleTest {

using Engine::GameObject;

// An item puzzle root with a target for `item`, before/after looks and one reward to pick up.
class ItemStageRig : public PuzzleRig {
protected:
    template <class P>
    P* MakeStage(const std::string& name, const std::string& item) {
        Build({{name}});
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* p = go->AddComponent<P>();
        p->SetKey(Key(name));
        target = GameObject::Create("Target", go->transform())->AddComponent<Items::ItemInteractivable>();
        target->AllowItems = {item};
        p->m_itemInteractivable = target;
        p->m_before = GameObject::Create("Before", go->transform());
        GameObject* after = GameObject::Create("After", go->transform());
        p->m_after = after;
        reward = GameObject::Create("Reward", after->transform())->AddComponent<Items::ItemSceneObject>();
        auto* listener = go->AddComponent<ItemPickupListener>();
        listener->m_itemsNeedPickup = {reward};
        p->m_itemsPickupListener = listener;
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot" || i.Operation == "PlayLoop" || i.Operation == "StopLoop")
                sounds.push_back(i.Operation + " " + i.Key);
        });
        return p;
    }
    ~ItemStageRig() override { Vix::VixAudioManager::SetListener({}); }
    void Enter(PuzzleBase* p, PuzzleState state = PuzzleState::Current) {
        if (state == PuzzleState::Current) manager->CurrentPuzzle(p->Key());
        if (state == PuzzleState::After) manager->PassPuzzle(p->Key());
        if (!initialised) p->Init();  // once, when the manager makes the instance
        initialised = true;
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        p->RaisePuzzleStateEvents();
        p->OnTransitionEnd();
        Tick();
    }
    void Use(const std::string& item) {
        auto* icon = GameObject::Create("Icon")->AddComponent<Items::ItemObject>();
        icon->Key = item;
        target->OnEndDrag(icon);
    }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
    int SeenTimes(const std::string& line) const {
        return static_cast<int>(std::count(bus->seen.begin(), bus->seen.end(), line));
    }

    Items::ItemInteractivable* target = nullptr;
    Items::ItemSceneObject* reward = nullptr;
    std::vector<std::string> sounds;
    bool initialised = false;
};

}  // namespace PuzzleTest
