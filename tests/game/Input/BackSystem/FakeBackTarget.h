#pragma once
// A back target that writes what is asked of it into a shared log ("menu.OnEnter"), answers
// back requests as told, and can hold its enter or leave open or fail any callback.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace TarnTest {

class FakeBackTarget : public Tarn::Inputs::IBackTarget {
public:
    FakeBackTarget(std::string name, Tarn::Inputs::BackPriority priority, std::vector<std::string>* log)
        : name(std::move(name)), priority(priority), log(log) {}

    std::string name;
    Tarn::Inputs::BackPriority priority;
    std::vector<std::string>* log;
    bool canBack = true;
    bool acceptBack = true;
    // The callback of this name throws ("OnEnter", "OnLeave", "ReqeustToBack", "OnBackStart").
    std::string failIn;
    // Held open until released.
    std::optional<Engine::TaskCompletionSource<void>> holdEnter, holdLeave;
    std::optional<Engine::TaskCompletionSource<bool>> holdRequest;

    Tarn::Inputs::BackPriority Priority() const override { return priority; }
    bool CanBack() const override { return canBack; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override { return Step("OnEnter", holdEnter); }
    Engine::Task<void> OnLeave() override { return Step("OnLeave", holdLeave); }
    Engine::Task<bool> ReqeustToBack() override {
        Note("ReqeustToBack");
        if (failIn == "ReqeustToBack") throw std::runtime_error(name + " fails");
        if (holdRequest) return holdRequest->GetTask();
        return Engine::Task<bool>::FromResult(acceptBack);
    }
    Engine::Task<void> OnBackStart() override {
        std::optional<Engine::TaskCompletionSource<void>> none;
        return Step("OnBackStart", none);
    }
    std::string ToString() const override { return name; }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(name + "." + what);
    }
    Engine::Task<void> Step(const std::string& what, std::optional<Engine::TaskCompletionSource<void>>& hold) {
        Note(what);
        if (failIn == what) throw std::runtime_error(name + " fails in " + what);
        if (hold) return hold->GetTask();
        return Engine::Task<void>::CompletedTask();
    }
};

}  // namespace TarnTest
