#pragma once
// Jigsaws built in the drag rig: square chips of 100 pixels whose torn outlines reach 40 pixels
// past each side (so neighbours overlap), laid out in a row at the top and finished as a grid of
// three columns; fingers drag them through the event system and the physics reports contacts.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileSystem.h"
#include "engine/physics2d/CompositeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Puzzles/Jigsaw/JigsawChip.h"
#include "game/Puzzles/Jigsaw/PuzzleJigsawBase.h"
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

namespace PuzzleTest {

class JigsawRig : public DragPuzzleRig {
public:
    void OnPuzzleAudio(const std::shared_ptr<Utilities::AudioEventSenderBase>& e) {
        moments.push_back(e->eventName);
    }

protected:
    static constexpr float kSize = 100;
    static constexpr float kTorn = 40;

    void SetUpJigsaw(const std::string& target) {
        BuildCanvas({{target}});
        SetEnvironment(Common::BuildEnvironment::Release);
        Utilities::DomainEvents::Register<&JigsawRig::OnPuzzleAudio>(this);
    }
    ~JigsawRig() override { Utilities::DomainEvents::Unregister<&JigsawRig::OnPuzzleAudio>(this); }

    // The build environment, with the records it reads kept in a folder of the test's own.
    void SetEnvironment(Common::BuildEnvironment environment) {
        Engine::FileSystem::SetPersistentDataPath(m_saves.Path());
        Common::DeviceCacher::Reset();
        Common::DeviceCacher::Init(Branchs::Branch::Production, environment, false);
    }
    static Engine::Vector2 StartOf(int i) {
        return {10 + 190.0f * (i % 4), 450 - 190.0f * static_cast<float>(i / 4)};
    }
    static Engine::Vector2 EndOf(int i) {
        return {200 + kSize * (i % 3), 100 + kSize * static_cast<float>(i / 3)};
    }

    // n chips "C0".."Cn-1" on the puzzle; those listed in hidden start hidden.
    template <class P>
    P* MakeJigsaw(const std::string& target, int n, std::vector<int> hidden = {}) {
        P* p = MakePuzzle<P>(target);
        auto* box = p->gameObject()->template AddComponent<JigsawChipEdge>();
        box->Edge = {780, 580};
        for (int i = 0; i < n; ++i) {
            const std::string key = "C" + std::to_string(i);
            Engine::Vector2 s = StartOf(i), e = EndOf(i);
            Engine::GameObject* start = UiTest::MakeRect(key + "Start", p->transform(), {s.x, s.y, 0, 0});
            Engine::GameObject* end = UiTest::MakeRect(key + "End", p->transform(), {e.x, e.y, 0, 0});
            Engine::Image* image = UiTest::MakeImage(key, p->transform(), {s.x, s.y, kSize, kSize});
            Engine::GameObject* go = image->gameObject();
            auto* outline = go->AddComponent<Engine::PolygonCollider2D>();
            outline->SetPoints({{-kTorn, -kTorn},
                                {kSize + kTorn, -kTorn},
                                {kSize + kTorn, kSize + kTorn},
                                {-kTorn, kSize + kTorn}});
            outline->SetUsedByComposite(true);
            auto* body = go->AddComponent<Engine::Rigidbody2D>();
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            body->SetGravityScale(0);
            go->AddComponent<Engine::CompositeCollider2D>()->SetIsTrigger(true);
            auto* chip = go->AddComponent<JigsawChip>();
            chip->ItemKey = key;
            chip->m_startPos = start->transform();
            chip->m_endPos = end->transform();
            chip->m_paramEdge = box;
            chip->IsSetUp = std::find(hidden.begin(), hidden.end(), i) == hidden.end();
            p->m_chips.emplace_back(chip);
        }
        return p;
    }
    // Init and a visit in the Current state.
    void Open(PuzzleJigsawBase* p) {
        manager->CurrentPuzzle(p->Key());
        p->Init();
        Visit(p);
        Tick(2);
    }
    static Engine::Vector2 Pos(JigsawChip* c) {
        Engine::Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
    // Drags the chip (grabbed at its middle) so that its corner lands at `corner`. The drag
    // begins once the finger has left the press by the drag threshold; the chip follows from there.
    static void DragTo(JigsawChip* c, Engine::Vector2 corner) {
        Engine::Vector2 from = Pos(c) + Engine::Vector2(kSize / 2, kSize / 2);
        Engine::Vector2 begun = from + Engine::Vector2(0, 20);
        Engine::Vector2 to = begun + (corner - Pos(c));
        Drag(from, {begun, Engine::Vector2::Lerp(begun, to, 0.5f), to, to, to});
    }
    // Drops `c` in its place beside `next`, off by (dx, dy).
    static void DropBeside(JigsawChip* c, JigsawChip* next, int ci, int ni, float dx = 0, float dy = 0) {
        Engine::Vector2 place = Pos(next) + (EndOf(ci) - EndOf(ni));
        DragTo(c, place + Engine::Vector2(dx, dy));
    }
    static JigsawChip* ChipAt(PuzzleJigsawBase* p, int i) {
        return p->m_chips.at(static_cast<size_t>(i)).get();
    }
    long Count(const std::string& text) const {
        auto messages = log.Messages();
        return std::count_if(messages.begin(), messages.end(),
                             [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }

    std::vector<std::string> moments;

private:
    TarnTest::TempFolder m_saves;
};

}  // namespace PuzzleTest
