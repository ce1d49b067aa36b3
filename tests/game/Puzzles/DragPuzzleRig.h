#pragma once
// The puzzle rig with an event system and a screen-space canvas of 800 x 600 pixels for puzzles
// whose pieces are dragged: pieces are images placed in screen pixels, fingers are injected
// through the input piece, and what the puzzle announces is recorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Items/ItemObject.h"
#include "game/Puzzles/Events/LayoutEvents.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/Puzzles/PuzzleRig.h"

namespace PuzzleTest {

class DragPuzzleRig : public PuzzleRig {
public:
    void OnLayout(const std::shared_ptr<LayoutEvents>& e) {
        layouts.push_back(e->LayoutKey + " " + e->PosKey);
    }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

protected:
    void BuildCanvas(const std::vector<Plan>& rows) {
        Build(rows);
        Engine::Screen::SetResolution(800, 600);
        UiTest::MakeEventSystem();
        canvas = UiTest::MakeCanvas("UI");
        Utilities::DomainEvents::Register<&DragPuzzleRig::OnLayout>(this);
    }
    ~DragPuzzleRig() override { Utilities::DomainEvents::Unregister<&DragPuzzleRig::OnLayout>(this); }

    // A puzzle root over the whole canvas, inactive until the first visit.
    template <class P>
    P* MakePuzzle(const std::string& target) {
        Engine::GameObject* go = UiTest::MakeRect(target, canvas->transform(), {0, 0, 800, 600});
        go->SetActive(false);
        auto* p = go->AddComponent<P>();
        p->SetKey(Key(target));
        return p;
    }
    // What the manager does on entry, without the transition.
    void Visit(PuzzleBase* p) {
        p->gameObject()->SetActive(true);
        p->OnTransitionStart();
        p->RaisePuzzleStateEvents();
        p->OnTransitionEnd();
        Tick();
    }
    // One finger pressed at `from`, moved through the points (a frame each), released at the last.
    static void Drag(Engine::Vector2 from, std::vector<Engine::Vector2> points, int finger = 0) {
        Engine::Input::BeginTouch(finger, from);
        UiTest::Frames(1);
        for (Engine::Vector2 p : points) {
            Engine::Input::MoveTouch(finger, p);
            UiTest::Frames(1);
        }
        Engine::Input::EndTouch(finger, points.back());
        UiTest::Frames(1);
    }
    // A backpack item dropped on a target.
    static void DropItem(Items::IItemInteractivable* target, const std::string& itemKey) {
        auto* icon = Engine::GameObject::Create("Icon")->AddComponent<Items::ItemObject>();
        icon->Key = itemKey;
        target->OnEndDrag(icon);
    }
    static std::shared_ptr<Engine::Sprite> MakeSprite() {
        return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4),
                                      {0.5f, 0.5f});
    }
    static bool Locked(const Inputs::InputLock& lock) {
        return Inputs::InputManager::I()->ContainsLock(lock.uid);
    }

    Engine::Canvas* canvas = nullptr;
    std::vector<std::string> layouts;

private:
    Engine::Lifetime m_life;
};

}  // namespace PuzzleTest
