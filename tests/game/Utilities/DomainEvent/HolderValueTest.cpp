// The value-event list: registration order, duplicates, unknown removals, copy versus shared
// fields, and what changes made during a raise do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "tests/game/Utilities/DomainEvent/DomainEventsTestSupport.h"

using namespace BusTest;

namespace {
struct Ctx {
    std::string log;
    std::map<char, Listener> ls;
    Ctx() {
        for (char c : std::string("ABCD")) ls[c] = Listener{std::string(1, c), &log, nullptr};
    }
    Listener& operator[](char c) { return ls.at(c); }
    void Reg(char c) { DomainEvents::Register<&Listener::OnPing>(&ls.at(c)); }
    void Unreg(char c) { DomainEvents::Unregister<&Listener::OnPing>(&ls.at(c)); }
    void Raise(int n) { DomainEvents::Raise(Ping{n}); }
    void Clear() {
        for (auto& [c, l] : ls)
            for (int i = 0; i < 4; ++i) Unreg(c);
        DomainEvents::Unregister<&Listener::OnPong>(&ls.at('A'));
    }
};

// Raised before anything handles it.
struct Late {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    int n = 0;
};
struct LateListener {
    std::string* log;
    Engine::Lifetime life{};
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnLate(const Late& e) { *log += "L" + std::to_string(e.n) + " "; }
};

struct Case {
    const char* name;
    const char* registered;            // registered before the first raise, in order
    std::function<void(Ctx&)> script;  // sets the listeners' actions for raise 1
    const char* firstRaise;            // the log of raise 1
    const char* secondRaise;           // the log of raise 2
    bool firstThrows = false;
};
}  // namespace

TEST(HolderValueTest, ChangesDuringARaiseApplyAfterTheOutermostRaise) {
    const Case cases[] = {
        {"added during a raise: called from the next raise on", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Reg('C');
             };
         },
         "A1 B1 ", "A2 B2 C2 "},
        {"removed by an earlier handler: still called in this raise", "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Unreg('C');
             };
         },
         "A1 B1 C1 ", "A2 B2 "},
        {"removes itself: called once", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Unreg('A');
             };
         },
         "A1 B1 ", "B2 "},
        {"unknown handler removed during a raise: nothing changes", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Unreg('D');
             };
         },
         "A1 B1 ", "A2 B2 "},
        {"not registered, added then removed: list as before", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Reg('C');
                     c.Unreg('C');
                 }
             };
         },
         "A1 B1 ", "A2 B2 "},
        {"registered, added again then removed: once, now last", "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Reg('B');
                     c.Unreg('B');
                 }
             };
         },
         "A1 B1 C1 ", "A2 C2 B2 "},
        {"registered, removed then added again: once, at the end", "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Unreg('B');
                     c.Reg('B');
                 }
             };
         },
         "A1 B1 C1 ", "A2 C2 B2 "},
        {"nested raise calls the whole list; its changes wait for the outer raise", "ABC",
         [](Ctx& c) {
             c['B'].action = [&c](int n) {
                 if (n == 1) {
                     c.Reg('D');
                     c.Raise(9);
                 }
             };
         },
         "A1 B1 A9 B9 C9 C1 ", "A2 B2 C2 D2 "},
        {"another type registers and raises at once", "AB",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n != 1) return;
                 DomainEvents::Register<&Listener::OnPong>(&c['A']);
                 DomainEvents::Raise(Pong{7});
             };
         },
         "A1 P7 B1 ", "A2 B2 "},
        {"a throw ends the raise; queued changes are applied before the raiser sees it", "ABC",
         [](Ctx& c) {
             c['B'].action = [&c](int n) {
                 if (n == 1) {
                     c.Reg('D');
                     throw Boom();
                 }
             };
         },
         "A1 B1 ", "A2 B2 C2 D2 ", true},
        {"a throw in a nested raise reaches the handler that raised it", "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n != 1) return;
                 try {
                     c.Raise(9);
                 } catch (const Boom&) {
                     c.log += "caught ";
                 }
             };
             c['B'].action = [&c](int n) {
                 if (n == 9) {
                     c.Reg('D');
                     throw Boom();
                 }
             };
         },
         "A1 A9 B9 caught B1 C1 ", "A2 B2 C2 D2 "},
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
        EXPECT_EQ(0, DomainEvents::RaiseDepth<Ping>());
        c.log.clear();
        c.Raise(2);
        EXPECT_EQ(tc.secondRaise, c.log);
        c.Clear();
        EXPECT_EQ(0u, DomainEvents::HandlerCount<Ping>());
    }
}

TEST(HolderValueTest, OrderDuplicatesAndUnknownRemovals) {
    Ctx c;
    c.Raise(0);  // nothing registered: nothing happens
    EXPECT_EQ("", c.log);
    c.Unreg('A');  // never registered: nothing changes
    c.Reg('B');
    c.Reg('A');
    c.Reg('B');
    c.Raise(1);
    c.Unreg('B');  // takes the first of the two away
    c.Raise(2);
    c.Unreg('B');
    c.Unreg('B');  // already removed: nothing changes
    c.Raise(3);
    EXPECT_EQ("B1 A1 B1 A2 B2 A3 ", c.log);
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Ping>());
}

TEST(HolderValueTest, HandlersGetTheValueButShareWhatItRefersTo) {
    std::vector<std::string> seen;
    struct Mutator {
        std::vector<std::string>* seen;
        void First(const Ping& e) {
            Ping mine = e;  // a handler's own copy
            mine.text = "changed";
            e.shared->push_back("first");
        }
        void Second(const Ping& e) {
            seen->push_back(e.text);
            e.shared->push_back("second");
        }
        const Engine::Lifetime& GetLifetime() const { return life; }
        Engine::Lifetime life{};
    } m{&seen};
    DomainEvents::Register<&Mutator::First>(&m);
    DomainEvents::Register<&Mutator::Second>(&m);
    Ping raised{1, "original", std::make_shared<std::vector<std::string>>()};
    DomainEvents::Raise(raised);
    EXPECT_EQ((std::vector<std::string>{"original"}), seen);
    EXPECT_EQ("original", raised.text);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), *raised.shared);  // seen by the raiser
}

TEST(HolderValueTest, AHandlerWhoseTargetIsGoneIsNotCalled) {
    std::string log;
    auto gone = std::make_unique<Listener>(Listener{"G", &log, nullptr});
    Listener kept{"K", &log, nullptr};
    DomainEvents::Register<&Listener::OnPing>(gone.get());
    DomainEvents::Register<&Listener::OnPing>(&kept);
    gone.reset();  // its owner forgot to unregister
    DomainEvents::Raise(Ping{1});
    EXPECT_EQ("K1 ", log);
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Ping>());  // dropped when the raise ended

    // Deleted by an earlier handler of the same raise, or of a raise nested in it: not called,
    // and dropped when the outermost raise ends.
    log.clear();
    auto early = std::make_unique<Listener>(Listener{"E", &log, nullptr});
    auto late = std::make_unique<Listener>(Listener{"L", &log, nullptr});
    DomainEvents::Register<&Listener::OnPing>(early.get());
    DomainEvents::Register<&Listener::OnPing>(late.get());
    kept.action = [&](int n) {
        if (n == 3) late.reset();
        if (n != 2) return;
        DomainEvents::Raise(Ping{3});
        early.reset();
    };
    DomainEvents::Raise(Ping{2});
    EXPECT_EQ("K2 K3 E3 ", log);
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Ping>());
    DomainEvents::Unregister<&Listener::OnPing>(&kept);
}

TEST(HolderValueTest, TheWorldResetForgetsTheHandlersOfBothKinds) {
    std::string log;
    Listener a{"A", &log, nullptr};
    DomainEvents::Register<&Listener::OnPing>(&a);
    DomainEvents::Register<&Listener::OnNote>(&a);
    Engine::World::Get().Reset();
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Ping>());
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Note>());
    DomainEvents::Raise(Ping{1});
    DomainEvents::Raise(std::make_shared<Note>(2));
    EXPECT_EQ("", log);
    DomainEvents::Register<&Listener::OnPing>(&a);  // the list works on after the reset
    DomainEvents::Raise(Ping{3});
    EXPECT_EQ("A3 ", log);
    DomainEvents::Unregister<&Listener::OnPing>(&a);

    // A type raised before it ever had a handler is forgotten all the same.
    LateListener late{&log};
    log.clear();
    DomainEvents::Raise(Late{1});
    DomainEvents::Register<&LateListener::OnLate>(&late);
    DomainEvents::Raise(Late{2});
    Engine::World::Get().Reset();
    DomainEvents::Raise(Late{3});
    EXPECT_EQ("L2 ", log);
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Late>());
}
