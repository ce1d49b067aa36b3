/*
 * Supplies the bus tests with value events, a class event, an exception type and a listener that
 * writes what it hears into a string, so the order of delivery can be read as one text.
 */
#pragma once
// Events and listeners shared by the bus tests.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace BusTest {

using Tarn::Utilities::DomainEvents;

// Copies of a Ping have their own n and text but point to the same vector through shared.
struct Ping {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    int n = 0;
    std::string text{};
    std::shared_ptr<std::vector<std::string>> shared{};
};

struct Pong {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    int n = 0;
};

class Note : public Tarn::Utilities::ClassEvent {
public:
    explicit Note(int value = 0) : n(value) {}
    int n;
    std::string text{};
};

struct Boom : std::runtime_error {
    Boom() : std::runtime_error("boom") {}
};

// A listener that logs "<name><n>" and then runs the action set for it.
struct Listener {
    std::string name;
    std::string* log = nullptr;
    std::function<void(int)> action;
    Engine::Lifetime life{};
    const Engine::Lifetime& GetLifetime() const { return life; }

    void OnPing(const Ping& e) { Hear(e.n); }
    void OnPong(const Pong& e) {
        *log += "P" + std::to_string(e.n) + " ";
        (void)this;
    }
    void OnNote(const std::shared_ptr<Note>& e) { Hear(e->n); }

    // Logs before running the action, so events raised from the action appear after this entry:
    // name A with n 1 writes "A1 " first. The log pointer must be set beforehand, while the action
    // may stay empty.
    void Hear(int n) {
        *log += name + std::to_string(n) + " ";
        if (action) action(n);
    }
};

}  // namespace BusTest
