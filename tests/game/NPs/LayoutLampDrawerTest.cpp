// Object layouts by puzzle state and placements, the lamp switch and the desk drawer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Flags/FlagManager.h"
#include "game/Layout/LayoutManager.h"
#include "game/NPs/DeskDrawer.h"
#include "game/NPs/LampButton.h"
#include "game/NPs/NPLayout.h"
#include "game/NPs/NPLayoutHandler.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/Events/LayoutEvents.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/AnimatorFixtures.h"
#include "tests/FreshWorld.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;

namespace {

// Stands in for the flow: every message goes to `handle`.
class FakeFlow {
public:
    // The bus is handed this object's address, so the fake has to stay where it was built until
    // the destructor takes it off again. Both ends name the same member function; a mismatch would
    // leave a dead receiver registered.
    explicit FakeFlow(std::function<void(const Common::ActionEvent&)> handle) : m_handle(std::move(handle)) {
        Utilities::DomainEvents::Register<&FakeFlow::OnAction>(this);
    }
    ~FakeFlow() { Utilities::DomainEvents::Unregister<&FakeFlow::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& e) { m_handle(*e); }
    std::function<void(const Common::ActionEvent&)> m_handle;
    Engine::Lifetime m_life;
};

class LayoutLampDrawerTest : public TarnTest::FreshWorld {
protected:
    // Runs before each test body, so the demo data is loaded before a test creates its own objects
    // or resets a manager.
    LayoutLampDrawerTest() { FlowTest::LoadDemo(); }
};

// A layout of two positions A and B with the object starting under A.
struct Layout {
    NPLayout* layout;
    Engine::GameObject* a;
    Engine::GameObject* b;
    Engine::GameObject* obj;
    // Needs the object to have a parent, since the parent is used without a null check. MakeLayout
    // puts it under A, which satisfies this from the start.
    Engine::GameObject* Parent() const { return obj->transform()->parent()->gameObject(); }
};

Layout MakeLayout() {
    Layout l;
    l.layout = Engine::GameObject::Create("Layout")->AddComponent<NPLayout>();
    l.layout->m_layoutKey = "Layout/Ch1/Shelf";
    l.a = Engine::GameObject::Create("A");
    l.b = Engine::GameObject::Create("B");
    l.obj = Engine::GameObject::Create("Vase");
    l.obj->transform()->SetParent(l.a->transform());
    // The offset is there to be removed: when the first test later reads a local position of zero,
    // that proves the layout placed the object, because merely leaving it under A would keep 0.5.
    l.obj->transform()->SetLocalPosition({0.5f, 0, 0});
    l.layout->m_layoutObj = Engine::Ref<Engine::GameObject>(l.obj);
    // The second field is the position name that a placement message carries, so a LayoutEvents
    // with "B" selects the second entry.
    l.layout->m_posObjs = {{"", "A", Engine::Ref<Engine::GameObject>(l.a)},
                           {"", "B", Engine::Ref<Engine::GameObject>(l.b)}};
    return l;
}

TEST_F(LayoutLampDrawerTest, LayoutsFollowPlacementsOfTheirOwnLayoutOnly) {
    Layout l = MakeLayout();
    world().Tick();
    // Before puts the object at A, the first position, clears its local offset and switches B off.
    l.layout->UpdateByPuzzleState(Puzzles::PuzzleState::Before);
    EXPECT_EQ(l.a, l.Parent());
    EXPECT_FALSE(l.b->activeSelf());
    EXPECT_EQ(Engine::Vector3::zero(), l.obj->transform()->localPosition());

    using Puzzles::LayoutEvents;
    // The effect is checked with no tick in between, so a placement has to take hold while Raise
    // is still running.
    Utilities::DomainEvents::Raise(std::make_shared<LayoutEvents>("Layout/Ch1/Other", "B"));
    EXPECT_EQ(l.a, l.Parent()) << "another layout's placement changes nothing";
    EXPECT_TRUE(l.a->activeSelf());
    Utilities::DomainEvents::Raise(std::make_shared<LayoutEvents>("Layout/Ch1/Shelf", "B"));
    EXPECT_EQ(l.b, l.Parent());
    EXPECT_FALSE(l.a->activeSelf());
    l.layout->UpdateByPuzzleState(Puzzles::PuzzleState::Skip);
    EXPECT_EQ(l.b, l.Parent()) << "Skip leaves the object";

    // Solved, but the layout row marks no correct item: logged, and the object stays.
    Engine::LogCapture log;
    // The capture was opened just above, so the count of one covers this call alone and not the
    // earlier placements.
    l.layout->UpdateByPuzzleState(Puzzles::PuzzleState::After);
    EXPECT_EQ(l.b, l.Parent());
    EXPECT_EQ(1u, log.Count(Engine::LogType::Warning));
}

// Two positions of one layout, each showing a cup or a key: an item shows only while its position
// is taken and holds that item.
TEST_F(LayoutLampDrawerTest, SlotItemsShowWhatTheirPositionHolds) {
    using Shelves = Tarn::Layout::LayoutManager;
    const std::string shelf = "Layout/T/Shelf";
    auto* handler = Engine::GameObject::Create("Point")->AddComponent<NPLayoutHandler>();
    // The map is ordered by name, which gives the joined text from shown() a fixed order whatever
    // order the objects were made in.
    std::map<std::string, Engine::GameObject*> items;  // "A/Cup" and so on
    for (const char* pos : {"A", "B"}) {
        LayoutParam param;
        param.LayoutSlotInfo = {shelf, pos};
        for (const char* item : {"Item/T/Cup", "Item/T/Key"}) {
            // The name is the position, a slash and the whole item key, so position A with
            // Item/T/Cup is stored as "A/Item/T/Cup". The expected texts below use these full
            // names.
            Engine::GameObject* go = Engine::GameObject::Create(std::string(pos) + "/" + item);
            items[go->name()] = go;
            param.SlotItems.push_back({item, Engine::Ref<Engine::GameObject>(go)});
        }
        handler->LayoutParams.push_back(param);
    }
    // Joins the names of the active objects with single spaces and gives an empty text when none
    // is active, so one comparison also catches an object that should have been hidden.
    auto shown = [&] {
        std::string names;
        for (const auto& [name, go] : items)
            if (go->activeSelf()) names += (names.empty() ? "" : " ") + name;
        return names;
    };
    struct Case {
        const char* name;
        std::function<void(Shelves&)> place;
        const char* shown;
    };
    const Case cases[] = {
        {"nothing placed", [](auto&) {}, ""},
        {"a cup on A", [&](auto& m) { m.Enter(shelf, "A", "Item/T/Cup"); }, "A/Item/T/Cup"},
        {"a cup on A, a key on B",
         [&](auto& m) {
             m.Enter(shelf, "A", "Item/T/Cup");
             m.Enter(shelf, "B", "Item/T/Key");
         },
         "A/Item/T/Cup B/Item/T/Key"},
        {"the cup taken back off A",
         [&](auto& m) {
             m.Enter(shelf, "A", "Item/T/Cup");
             m.Exit(shelf, "A");
         },
         ""},
        {"A holds the cup but is not taken", [&](auto& m) { m.SetState(shelf, "A", false, "Item/T/Cup"); },
         ""},
        {"an item no slot shows", [&](auto& m) { m.Enter(shelf, "B", "Item/T/Vase"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Placements outlive a case, so they are cleared first. Without this the key put on B in
        // the third case would still show in the fourth, which takes back only A's cup and expects
        // nothing.
        Shelves::I()->Init();
        c.place(*Shelves::I());
        handler->UpdateLayout();
        EXPECT_EQ(c.shown, shown());
    }
    // A slot whose object is gone is passed over.
    Engine::Object::Destroy(items["A/Item/T/Cup"]);
    // The map holds raw pointers, and shown() would read the destroyed object if its entry stayed.
    // The handler's own slot list keeps its reference on purpose, since passing over that is what
    // is checked.
    items.erase("A/Item/T/Cup");
    world().Tick();
    Shelves::I()->Enter(shelf, "A", "Item/T/Key");
    handler->UpdateLayout();
    EXPECT_EQ("A/Item/T/Key", shown());
}

TEST_F(LayoutLampDrawerTest, TheLampTogglesItsFlagThroughTheFlowAfterItsTurnAndPicksItsLineAfter) {
    const std::string lampFlag = "Flag/Ch1/AnswerA";
    const std::string roomFlag = "Flag/Ch1/DrawerOpened";
    NPInfo row(Settings::BaseType::NPO, "Lamp");
    // Type, group and target together form the key NPO/Ch1/Lamp that the lamp is given below.
    row.SetGroup("Ch1");
    NPManager::I()->Init(nullptr, {}, {row});
    auto* go = Engine::GameObject::Create("Lamp");
    auto* lamp = go->AddComponent<LampButton>();
    lamp->SetKey("NPO/Ch1/Lamp");
    lamp->m_flagKey = lampFlag;
    lamp->m_on = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("On"));
    // The room flag chooses between the two lines: Dark while it is false, Bright once it is true.
    lamp->m_situation = {roomFlag, "OS/Ch1/Dark", "OS/Ch1/Bright"};
    // The flow: a flag message sets the flag; the lamp's line is read after it.
    std::vector<std::string> seen;
    // End means on and Start means off. The room flag is set here too, inside the message, so a
    // lamp that read its line before raising the flag would pick Dark instead of Bright. The
    // captured locals are declared before the flow and so outlive it.
    FakeFlow flow([&seen, &roomFlag](const Common::ActionEvent& e) {
        seen.push_back(FlowTest::Describe(e));
        if (e.Type == Common::ActionType::Flag) {
            Flag::FlagManager::I()->SetState(e.Value, e.State == Common::ActionState::End);
            Flag::FlagManager::I()->SetState(roomFlag, e.State == Common::ActionState::End);
        }
    });
    world().Tick();
    EXPECT_FALSE(lamp->IsOn());
    EXPECT_FALSE(lamp->m_on.get()->activeSelf());
    lamp->OnClick();
    // The order matters as much as the content: the flag message comes first, and the line is
    // already the one for the lit room.
    EXPECT_EQ((std::vector<std::string>{"Flag End " + lampFlag, "OS_Lower Start OS/Ch1/Bright"}), seen);
    EXPECT_TRUE(lamp->IsOn());
    EXPECT_TRUE(lamp->m_on.get()->activeSelf());
    seen.clear();
    lamp->OnClick();  // off: no line by default
    EXPECT_EQ((std::vector<std::string>{"Flag Start " + lampFlag}), seen);
    EXPECT_FALSE(Flag::FlagManager::I()->IsTrue(lampFlag));
}

TEST_F(LayoutLampDrawerTest, TheDrawerAlternatesAndIgnoresClicksWhileItCannotOpen) {
    auto* go = Engine::GameObject::Create("Drawer");
    Engine::Animator* animator = TarnTest::AddAnimator(
        go,
        TarnTest::Controller({TarnTest::Layer("Base Layer", {TarnTest::State("Idle", 1, true)}, "Idle")},
                             {TarnTest::Parameter("Open", Engine::AnimatorControllerParameterType::Bool)}));
    auto* drawer = go->AddComponent<DeskDrawer>();
    // A click is refused here and must leave no trace. If it flipped the state silently, the first
    // click in the loop below would close the drawer instead of opening it.
    drawer->canOpen = false;
    drawer->OnDrawerClicked();
    EXPECT_FALSE(drawer->IsOpened());
    drawer->canOpen = true;
    for (bool expected : {true, false, true}) {
        drawer->OnDrawerClicked();
        EXPECT_EQ(expected, drawer->IsOpened());
        // The animator's Open parameter has to match the drawer's own state after each click, in
        // both directions.
        EXPECT_EQ(expected, animator->GetBool("Open"));
    }
}

}  // namespace
