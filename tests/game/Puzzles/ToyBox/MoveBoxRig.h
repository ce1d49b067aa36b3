#pragma once
// A board for the move-box games on the drag rig's 800 x 600 canvas: a 5 x 5 grid of 100-pixel
// cells whose top-left corner is the screen point (100, 600), walled on its four sides; boxes
// are UI images with a kinematic body and a box collider, anchored at the grid's corner.
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Puzzles/ToyBox/MovableBox.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

namespace PuzzleTest {

using Tarn::Puzzles::ToyBox::MovableBox;
using Tarn::Puzzles::ToyBox::Vector2Int;

class MoveBoxRig : public DragPuzzleRig {
protected:
    ~MoveBoxRig() override { Vix::VixAudioManager::SetListener(nullptr); }

    void BuildBoard(Engine::Transform* parent) {
        Vix::VixAudioManager::SetListener(
            [this](const Vix::AudioInstruction& i) { sounds.push_back(i.Key); });
        grid = UiTest::MakeRect("Grid", parent, {100, 100, 500, 500})->transform();
        // Walls: left, right, above and below the grid, in screen pixels.
        Wall("WallLeft", parent, {0, 100, 100, 500});
        Wall("WallRight", parent, {600, 100, 100, 500});
        Wall("WallTop", parent, {100, 600, 500, 100});
        Wall("WallBottom", parent, {100, 0, 500, 100});
    }
    static void Wall(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        Engine::GameObject* go = UiTest::MakeRect(name, parent, r);
        go->AddComponent<Engine::BoxCollider2D>()->SetSize({r.width, r.height});
        go->GetComponent<Engine::BoxCollider2D>()->SetOffset({r.width / 2, r.height / 2});
    }

    // A box of w x h cells with its top-left cell at `cell`.
    template <class T = MovableBox>
    T* MakeBox(const std::string& name, Vector2Int cell, Vector2Int size = {1, 1}, bool solid = true) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, grid);
        auto* rt = static_cast<Engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0.5f, 0.5f});
        const float w = 100.0f * static_cast<float>(size.x), h = 100.0f * static_cast<float>(size.y);
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition(
            {100.0f * static_cast<float>(cell.x) + w / 2, -100.0f * static_cast<float>(cell.y) - h / 2});
        go->AddComponent<Engine::Image>();
        go->AddComponent<Tarn::UI::CursorHoverableBehaviour>()->SetHoverObjectType(
            Tarn::UI::CursorTarget::Puzzle_Grab);
        if (solid) {
            auto* rb = go->AddComponent<Engine::Rigidbody2D>();
            rb->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            go->AddComponent<Engine::BoxCollider2D>()->SetSize({w, h});
        }
        T* box = go->AddComponent<T>();
        box->Data.Width = size.x;
        box->Data.Height = size.y;
        box->DragStartSound = "SFX/Box/DragStart";
        box->DragEndSound = "SFX/Box/DragEnd";
        box->MoveSound = "SFX/Box/Move";
        box->MoveFailSound = "SFX/Box/MoveFail";
        return box;
    }
    // The screen point at the middle of a cell.
    static Engine::Vector2 Centre(Vector2Int cell) {
        return {150.0f + 100.0f * static_cast<float>(cell.x), 550.0f - 100.0f * static_cast<float>(cell.y)};
    }
    // A finger pressed at `from`, moved to each point over a few frames, held there, released.
    static void Slide(Engine::Vector2 from, const std::vector<Engine::Vector2>& points, int hold = 12) {
        Engine::Input::BeginTouch(0, from);
        UiTest::Frames(1);
        Engine::Vector2 at = from;
        for (Engine::Vector2 p : points) {
            for (int i = 1; i <= 4; ++i) {
                Engine::Input::MoveTouch(0, at + (p - at) * (static_cast<float>(i) / 4));
                UiTest::Frames(1);
            }
            at = p;
        }
        for (int i = 0; i < hold; ++i) {
            Engine::Input::MoveTouch(0, at);
            UiTest::Frames(1);
        }
        Engine::Input::EndTouch(0, at);
        UiTest::Frames(1);
    }
    // Runs frames until the task is done (at most `frames`).
    static void RunUntil(const Engine::Task<void>& t, int frames = 120) {
        for (int i = 0; i < frames && !t.IsCompleted(); ++i) UiTest::Frames(1);
    }
    int CountSound(const std::string& key) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
    }

    Engine::Transform* grid = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace PuzzleTest
