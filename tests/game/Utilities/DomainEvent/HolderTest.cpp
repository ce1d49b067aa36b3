// The class-event list: weak targets, one snapshot per raise, the raiser's object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "tests/game/Utilities/DomainEvent/DomainEventsTestSupport.h"

using namespace BusTest;
using Engine::Object;
using Engine::World;

namespace {
struct Ctx {
    std::string log;
    std::map<char, Listener> ls;
    Ctx() {
        for (char c : std::string("ABCD")) ls[c] = Listener{std::string(1, c), &log, nullptr};
    }
    Listener& operator[](char c) { return ls.at(c); }
    void Reg(char c) { DomainEvents::Register<&Listener::OnNote>(&ls.at(c)); }
    void Unreg(char c) { DomainEvents::Unregister<&Listener::OnNote>(&ls.at(c)); }
    void Raise(int n) { DomainEvents::Raise(std::make_shared<Note>(n)); }
};

struct Case {
    const char* name;
    const char* registered;
    std::function<void(Ctx&)> script;
    const char* firstRaise;
    const char* secondRaise;
    bool firstThrows = false;
};

struct NoteComponent : Engine::MonoBehaviour {
    std::string* log = nullptr;
    void OnNote(const std::shared_ptr<Note>& e) { *log += "comp" + std::to_string(e->n) + " "; }
};

void FreeHandler(const std::shared_ptr<Note>&) {
    ADD_FAILURE() << "a free function is never called";
}
}  // namespace

TEST(HolderTest, EachRaiseCallsTheSnapshotItStartedWith) {
    const Case cases[] = {
        {"a later handler unregistered during the raise is still called in it", "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Unreg('C');
             };
         },
         "A1 B1 C1 ", "A2 B2 "},
        {"a handler registered during the raise is called from the next one, last", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Reg('C');
             };
         },
         "A1 B1 ", "A2 B2 C2 "},
        {"a nested raise takes the list of that moment", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Reg('C');
                     c.Raise(9);
                 }
             };
         },
         "A1 A9 B9 C9 B1 ", "A2 B2 C2 "},
        {"a throw skips the rest; the next raise calls everyone again", "ABC",
         [](Ctx& c) {
             c['B'].action = [](int n) {
                 if (n == 1) throw Boom();
             };
         },
         "A1 B1 ", "A2 B2 C2 ", true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Ctx c;
        for (const char* p = tc.registered; *p; ++p) c.Reg(*p);
        tc.script(c);
        if (tc.firstThrows)
            EXPECT_THROW(c.Raise(1), Boom);
        else
            c.Raise(1);
        EXPECT_EQ(tc.firstRaise, c.log);
        c.log.clear();
        c.Raise(2);
        EXPECT_EQ(tc.secondRaise, c.log);
        // The listeners end with the case: their entries die and the next raise prunes them.
    }
    Ctx none;
    none.Raise(0);
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Note>());
}

TEST(HolderTest, HandlersGetTheRaisersObjectAndMayChangeIt) {
    struct Writer {
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        std::string seen;
        void Set(const std::shared_ptr<Note>& e) { e->text = "set"; }
        void Read(const std::shared_ptr<Note>& e) { seen = e->text; }
    } w;
    DomainEvents::Register<&Writer::Set>(&w);
    DomainEvents::Register<&Writer::Read>(&w);
    auto note = std::make_shared<Note>(1);
    DomainEvents::Raise(note);
    EXPECT_EQ("set", w.seen);
    EXPECT_EQ("set", note->text);
    EXPECT_EQ(1, note.use_count());  // the bus keeps nothing after the raise
}

TEST(HolderTest, DuplicatesOtherObjectsAndTargetlessHandlers) {
    Ctx c;
    c.Reg('A');
    c.Reg('A');
    c.Raise(1);
    DomainEvents::Unregister<&Listener::OnNote>(&c['B']);  // same class, other object: nothing
    c.Unreg('A');
    c.Raise(2);
    EXPECT_EQ("A1 A1 A2 ", c.log);

    DomainEvents::Register<Note>(DomainEvents::Handler<Note>::Static<&FreeHandler>());
    DomainEvents::Register<Note>(DomainEvents::Handler<Note>::Make(
        "closure",
        [](const std::shared_ptr<Note>&) { ADD_FAILURE() << "a closure nobody owns is never called"; }));
    EXPECT_EQ(3u, DomainEvents::HandlerCount<Note>());
    c.Raise(3);
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Note>());  // pruned by the raise
}

TEST(HolderTest, ADestroyedSubscriberIsNoLongerCalled) {
    std::string log;
    auto* go = Engine::GameObject::Create("listener");
    auto* comp = go->AddComponent<NoteComponent>();
    comp->log = &log;
    DomainEvents::Register<&NoteComponent::OnNote>(comp);
    DomainEvents::Raise(std::make_shared<Note>(1));
    Object::Destroy(go);
    DomainEvents::Raise(std::make_shared<Note>(2));  // destruction not yet processed
    World::Get().Tick();
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Note>());
    DomainEvents::Raise(std::make_shared<Note>(3));
    EXPECT_EQ("comp1 comp2 ", log);
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Note>());

    // A plain object with a lifetime token: gone with the object.
    auto plain = std::make_unique<Listener>(Listener{"P", &log, nullptr});
    DomainEvents::Register<&Listener::OnNote>(plain.get());
    plain.reset();
    DomainEvents::Raise(std::make_shared<Note>(4));
    EXPECT_EQ("comp1 comp2 ", log);
}
