// The listener list: identity, liveness, and what each walk rule does with changes made while
// listeners run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/events/ListenerList.h"

using namespace Engine;

namespace {
using List = ListenerList<int>;

// A listener that writes its name and the walk's number to the log before running its action.
// Entries from a nested walk therefore follow that of the listener that started it. GetLifetime
// lets a bound callback notice that the listener was deleted.
struct Named {
    std::string name;
    std::string* log = nullptr;
    std::function<void(int)> action;
    Lifetime life;
    const Lifetime& GetLifetime() const { return life; }
    void On(int n) {
        *log += name + std::to_string(n) + " ";
        if (action) action(n);
    }
    void Other(int) { *log += name + "other "; }
};

// One list under one rule, with four possible listeners that are not registered yet. The listeners
// point at log and the scripts capture the context by reference, so it must stay where it is.
// Members are destroyed in reverse order, so log outlives the listeners that point to it.
struct Ctx {
    explicit Ctx(WalkRule rule) : list(rule) {
        for (char c : std::string("ABCD"))
            ls[c] = std::make_unique<Named>(Named{std::string(1, c), &log, {}, {}});
    }
    // Uses at, so asking for an erased letter throws instead of quietly inserting a null listener.
    Named& operator[](char c) { return *ls.at(c); }
    // Builds a new callback on each call. Remove still finds the registration because equality
    // goes by target and operation.
    static Callback<int> Of(Named& n) { return Callback<int>::Bind<&Named::On>(&n); }
    void Add(char c) { list.Add(Of(*ls.at(c))); }
    void Remove(char c) { list.Remove(Of(*ls.at(c))); }
    void Walk(int n) { list.Invoke(n); }
    std::string log;
    std::map<char, std::unique_ptr<Named>> ls;
    List list;
};

struct RuleCase {
    const char* name;
    const char* registered;
    std::function<void(Ctx&)> script;  // sets actions for walk 1
    // The logs of walk 1 and walk 2 under Live, Snapshot, Deferred, ByIndex.
    std::array<std::pair<const char*, const char*>, 4> expected;
};
// The order must match the columns of expected, since the loop uses one index for both.
constexpr WalkRule kRules[] = {WalkRule::Live, WalkRule::Snapshot, WalkRule::Deferred, WalkRule::ByIndex};
}  // namespace

// What the table shows: Live obeys removals at once, but additions are met only by walks that
// start later, nested ones included. Snapshot calls what was registered when that walk began.
// Deferred holds changes back until the outermost walk ends, even from nested walks. ByIndex steps
// through positions in the changing list, so it also reaches additions.
TEST(ListenerListTest, ChangesDuringAWalkFollowTheListsRule) {
    const RuleCase cases[] = {
        {"an earlier listener removes a later one",
         "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Remove('C');
             };
         },
         {{{"A1 B1 ", "A2 B2 "}, {"A1 B1 C1 ", "A2 B2 "}, {"A1 B1 C1 ", "A2 B2 "}, {"A1 B1 ", "A2 B2 "}}}},
        {"a listener removes itself",
         "ABC",
         [](Ctx& c) {
             // Under ByIndex, B slides into A's place while the walk moves on to position 1, so C
             // is called next and B is missed in this walk.
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Remove('A');
             };
         },
         {{{"A1 B1 C1 ", "B2 C2 "}, {"A1 B1 C1 ", "B2 C2 "}, {"A1 B1 C1 ", "B2 C2 "}, {"A1 C1 ", "B2 C2 "}}}},
        {"a listener adds one",
         "ABC",
         [](Ctx& c) {
             // D goes to the end. Only ByIndex comes to it in the same walk; the other rules first
             // call it in walk 2.
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Add('D');
             };
         },
         {{{"A1 B1 C1 ", "A2 B2 C2 D2 "},
           {"A1 B1 C1 ", "A2 B2 C2 D2 "},
           {"A1 B1 C1 ", "A2 B2 C2 D2 "},
           {"A1 B1 C1 D1 ", "A2 B2 C2 D2 "}}}},
        {"a listener adds two, moving the entries",
         "AB",
         [](Ctx& c) {
             // Doubling the number of entries can move their storage while A is still running, and
             // the walk must nevertheless go on to B correctly.
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Add('C');
                     c.Add('D');
                 }
             };
         },
         {{{"A1 B1 ", "A2 B2 C2 D2 "},
           {"A1 B1 ", "A2 B2 C2 D2 "},
           {"A1 B1 ", "A2 B2 C2 D2 "},
           {"A1 B1 C1 D1 ", "A2 B2 C2 D2 "}}}},
        {"a listener adds one, then walks again inside",
         "AB",
         [](Ctx& c) {
             // The inner walk uses the number 9, so the guard on 1 keeps A from recursing without
             // end. D was added after the outer walk began but before the inner one, so Live and
             // Snapshot call it only inside, as D9.
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Add('D');
                     c.Walk(9);
                 }
             };
         },
         {{{"A1 A9 B9 D9 B1 ", "A2 B2 D2 "},
           {"A1 A9 B9 D9 B1 ", "A2 B2 D2 "},
           {"A1 A9 B9 B1 ", "A2 B2 D2 "},
           {"A1 A9 B9 D9 B1 D1 ", "A2 B2 D2 "}}}},
        {"a listener removes the next one, then walks again inside",
         "ABC",
         [](Ctx& c) {
             // Separates Snapshot from Deferred: the inner walk takes a new snapshot without B,
             // while Deferred still calls B9. Both call B1 on returning to the outer walk.
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Remove('B');
                     c.Walk(9);
                 }
             };
         },
         {{{"A1 A9 C9 C1 ", "A2 C2 "},
           {"A1 A9 C9 B1 C1 ", "A2 C2 "},
           {"A1 A9 B9 C9 B1 C1 ", "A2 C2 "},
           {"A1 A9 C9 C1 ", "A2 C2 "}}}},
        {"a listener walks again inside, where the next one removes the last",
         "ABC",
         [](Ctx& c) {
             c['A'].action = [&c](int n) {
                 if (n == 1) c.Walk(9);
             };
             // Acts only in the inner walk. Under Live and ByIndex the removal also reaches the
             // outer walk, so neither C9 nor C1 appears; Snapshot and Deferred call both.
             c['B'].action = [&c](int n) {
                 if (n == 9) c.Remove('C');
             };
         },
         {{{"A1 A9 B9 B1 ", "A2 B2 "},
           {"A1 A9 B9 C9 B1 C1 ", "A2 B2 "},
           {"A1 A9 B9 C9 B1 C1 ", "A2 B2 "},
           {"A1 A9 B9 B1 ", "A2 B2 "}}}},
        {"a listener finds a gone target, adds one and walks again inside",
         "ABC",
         [](Ctx& c) {
             // B is deleted, not removed, so its entry is still in the list when the walks reach
             // it. No rule may call it, not even Snapshot or Deferred, which do call removed
             // listeners.
             c['A'].action = [&c](int n) {
                 if (n != 1) return;
                 c.ls.erase('B');
                 c.Add('D');
                 c.Walk(9);
             };
         },
         {{{"A1 A9 C9 D9 C1 ", "A2 C2 D2 "},
           {"A1 A9 C9 D9 C1 ", "A2 C2 D2 "},
           {"A1 A9 C9 C1 ", "A2 C2 D2 "},
           {"A1 A9 C9 D9 C1 D1 ", "A2 C2 D2 "}}}},
        {"a listener removes one and adds it again",
         "ABC",
         [](Ctx& c) {
             // Adding again makes a new registration at the end, so walk 2 runs A, C, B. In walk 1
             // Snapshot and Deferred call B through the old entry, Live skips both entries, and
             // ByIndex reaches the new one last.
             c['A'].action = [&c](int n) {
                 if (n == 1) {
                     c.Remove('B');
                     c.Add('B');
                 }
             };
         },
         {{{"A1 C1 ", "A2 C2 B2 "},
           {"A1 B1 C1 ", "A2 C2 B2 "},
           {"A1 B1 C1 ", "A2 C2 B2 "},
           {"A1 C1 B1 ", "A2 C2 B2 "}}}},
        {"a listener clears the list",
         "ABC",
         [](Ctx& c) {
             // Clearing acts like removing every entry: Live and ByIndex stop after A, while the
             // other two finish the walk they are in.
             c['A'].action = [&c](int n) {
                 if (n == 1) c.list.Clear();
             };
         },
         {{{"A1 ", ""}, {"A1 B1 C1 ", ""}, {"A1 B1 C1 ", ""}, {"A1 ", ""}}}},
    };
    for (const auto& tc : cases) {
        for (size_t r = 0; r < 4; ++r) {
            SCOPED_TRACE(std::string(tc.name) + ", rule " + std::to_string(r));
            // A new context for each rule, so no actions or registrations carry over from the
            // previous run.
            Ctx c(kRules[r]);
            for (const char* p = tc.registered; *p; ++p) c.Add(*p);
            tc.script(c);
            c.Walk(1);
            EXPECT_EQ(tc.expected[r].first, c.log);
            // The depth must be back at zero even after nested walks.
            EXPECT_EQ(0, c.list.Depth());
            c.log.clear();
            c.Walk(2);
            EXPECT_EQ(tc.expected[r].second, c.log);
            // Each registration left counts once, however the walk met it.
            EXPECT_EQ(static_cast<size_t>(std::count(c.log.begin(), c.log.end(), ' ')), c.list.Count());
        }
    }
}

TEST(ListenerListTest, IdentityIsTargetAndOperation) {
    Ctx c(WalkRule::Live);
    auto a = Ctx::Of(c['A']);
    c.list.Add(a);
    c.list.Add(Callback<int>::Bind<&Named::Other>(&c['A']));  // same target, other operation
    // The same callback may be registered twice and is then called twice.
    c.list.Add(a);
    EXPECT_FALSE(c.list.Remove(Ctx::Of(c['B'])));  // same operation, other target
    EXPECT_EQ(3u, c.list.Count());
    c.Walk(1);
    EXPECT_EQ("A1 Aother A1 ", c.log);
    // Takes the later of the two equal entries, which is why A2 still comes before Aother in the
    // next walk.
    EXPECT_TRUE(c.list.RemoveLast(a));
    EXPECT_TRUE(c.list.Contains(a));
    c.log.clear();
    c.Walk(2);
    EXPECT_EQ("A2 Aother ", c.log);
    EXPECT_TRUE(c.list.Remove(a));
    EXPECT_FALSE(c.list.Remove(a));

    // By id: exactly that registration, whatever its identity.
    ListenerId first = c.list.Add(a);
    c.list.Add(a);
    // Only the registration with this id goes; the equal one added after it stays, and with Aother
    // that makes 2.
    EXPECT_TRUE(c.list.Remove(first));
    EXPECT_FALSE(c.list.Remove(first));
    EXPECT_EQ(2u, c.list.Count());
    // The returned id tests as false when nothing was added.
    EXPECT_FALSE(c.list.Add(Callback<int>()));  // an empty callback is not added
    EXPECT_EQ(2u, c.list.Count());
}

TEST(ListenerListTest, AGoneTargetIsNeverCalledAndLeavesAfterTheWalk) {
    for (WalkRule rule : kRules) {
        SCOPED_TRACE(static_cast<int>(rule));
        Ctx c(rule);
        c.Add('A');
        c.Add('B');
        c.Add('C');
        c.Add('D');
        c.ls.erase('D');  // gone before the walk
        // Deleted by an earlier listener of the same walk: not called, whatever the rule.
        c['A'].action = [&c](int) { c.ls.erase('B'); };
        c.Walk(1);
        EXPECT_EQ("A1 C1 ", c.log);
        // Only A and C are left, so entries with gone targets are dropped by the end of the walk
        // without a call to Remove.
        EXPECT_EQ(2u, c.list.Count());

        // Removed and then gone within one walk: it leaves the count once.
        Ctx d(rule);
        d.Add('A');
        d.Add('B');
        d.Add('C');
        // B goes by both routes in one walk. Counting it off twice would leave 1 instead of 2.
        d['A'].action = [&d](int) {
            d.list.Remove(Ctx::Of(d['B']));
            d.ls.erase('B');
        };
        d.Walk(1);
        EXPECT_EQ("A1 C1 ", d.log);
        EXPECT_EQ(2u, d.list.Count());
    }
    // Removal never matches a gone target's entry.
    Ctx c(WalkRule::Live);
    auto gone = std::make_unique<Named>(Named{"G", &c.log, {}, {}});
    c.list.Add(Ctx::Of(*gone));
    // Made while the target is alive. Its address may be given to another object later, so an
    // address match alone must not count.
    auto key = Ctx::Of(*gone);
    gone.reset();
    EXPECT_FALSE(c.list.Remove(key));
}

TEST(ListenerListTest, ARunningCallableIsNeverDestroyed) {
    // Each listener owns state through its capture and reads it after removing itself or
    // clearing the list: the address sanitizer sees a use after free if the list lets it go.
    static const char kKey = 0;
    for (WalkRule rule : kRules) {
        for (bool clear : {false, true}) {
            SCOPED_TRACE(static_cast<int>(rule));
            ListenerList<> list(rule);
            std::string seen;
            // A stand-alone key with the same identity and an empty closure. The listener captures
            // it because a closure cannot contain the callback it is part of.
            const auto key = Callback<>::Make(&kKey, [] {});
            auto text = std::make_shared<std::string>("still here");
            list.Add(Callback<>::Make(&kKey, [&list, &seen, key, text, clear] {
                if (clear)
                    list.Clear();
                else
                    list.Remove(key);
                // Reads the capture after its own entry was removed, so the list has to keep the
                // closure until the call returns.
                seen += *text;
            }));
            text.reset();  // the list's entry owns the capture alone now
            list.Invoke();
            EXPECT_EQ("still here", seen);
            EXPECT_EQ(0u, list.Count());
            list.Invoke();
            EXPECT_EQ("still here", seen);
        }
    }
}

TEST(ListenerListTest, AThrowingListenerEndsTheWalkAndTheListIsCompactedAnyway) {
    for (WalkRule rule : kRules) {
        SCOPED_TRACE(static_cast<int>(rule));
        Ctx c(rule);
        c.Add('A');
        c.Add('B');
        c.Add('C');
        // C is removed before B throws, so cleanup is already pending when the exception leaves
        // the walk. The log is the same under all rules because the walk never gets as far as C.
        c['A'].action = [&c](int n) {
            if (n == 1) c.Remove('C');
        };
        c['B'].action = [](int n) {
            if (n == 1) throw std::runtime_error("boom");
        };
        EXPECT_THROW(c.Walk(1), std::runtime_error);
        EXPECT_EQ("A1 B1 ", c.log);
        // The exception passes through to the caller, yet the depth is back at zero and C is gone.
        // A depth left above zero would make later walks look nested.
        EXPECT_EQ(0, c.list.Depth());
        EXPECT_EQ(2u, c.list.Count());
        c.log.clear();
        c.Walk(2);
        EXPECT_EQ("A2 B2 ", c.log);
    }
}

TEST(ListenerListTest, AfterAWalkLeavesHolesEachRegistrationKeepsItsCallAndItsId) {
    // Holes in the middle (removed by id, target gone) and entries added while walking: what
    // is left calls, wraps and removes as its own registration.
    for (WalkRule rule : kRules) {
        SCOPED_TRACE(static_cast<int>(rule));
        Ctx c(rule);
        c.Add('A');
        const ListenerId b = c.list.Add(Ctx::Of(c['B']));
        c.Add('C');
        // The context creates only A to D, so E is added by hand and must write to the same log.
        c.ls['E'] = std::make_unique<Named>(Named{"E", &c.log, {}, {}});
        c['A'].action = [&c, b](int n) {
            if (n != 1) return;
            c.list.Remove(b);
            c.ls.erase('C');
            // Even steps add E and odd ones D, giving E D four times over. With A that makes nine
            // entries once B and C are gone.
            for (int i = 0; i < 8; ++i) c.Add(i % 2 ? 'D' : 'E');
        };
        c.Walk(1);
        c.log.clear();
        int wrapped = 0;
        c.list.Walk([&](const Callback<int>& l) {
            ++wrapped;
            l(2);
        });
        EXPECT_EQ("A2 E2 D2 E2 D2 E2 D2 E2 D2 ", c.log);
        EXPECT_EQ(9, wrapped);
        // The id of a removed registration must stay dead, even after compaction and new
        // additions, and must not match another entry.
        EXPECT_FALSE(c.list.Remove(b));
        // Removes the last of four D entries, so walk 3 ends with E.
        EXPECT_TRUE(c.list.RemoveLast(Ctx::Of(c['D'])));
        c['A'].action = nullptr;
        c.log.clear();
        c.Walk(3);
        EXPECT_EQ("A3 E3 D3 E3 D3 E3 D3 E3 ", c.log);
    }
}

TEST(ListenerListTest, WalkLetsTheCallerWrapEachCall) {
    Ctx c(WalkRule::Live);
    c.Add('A');
    c.Add('B');
    c['A'].action = [](int) { throw std::runtime_error("boom"); };
    int caught = 0;
    // Catching inside the wrapper keeps the exception away from the walk, so B is still called. A5
    // is in the log because a listener writes its entry before its action throws.
    c.list.Walk([&](const Callback<int>& l) {
        try {
            l(5);
        } catch (const std::exception&) {
            ++caught;
        }
    });
    EXPECT_EQ(1, caught);
    EXPECT_EQ("A5 B5 ", c.log);
}
