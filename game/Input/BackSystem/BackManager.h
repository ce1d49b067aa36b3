#pragma once
// The one back-navigation stack. Targets sort by priority (equal priorities keep their push
// order); the last entry is the top. Targets of an ignored priority (the backpack bar) sit on the
// stack but are never the top that Peek sees: no back request, no leave when something is pushed
// over them, no enter when the target above them pops. Push and Pop call the targets' enter and
// leave under a Click input lock and change the stack; Push_Function and Pop_Function only change
// it. A back request (TryBack, QueueBack, the Escape key) asks the top, which may refuse; the
// Escape key falls back to the exit confirmation at home or the pause menu in a chapter.
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/InterfaceRef.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Subscription.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Input/BackSystem/IBackTarget.h"

namespace Tarn::Inputs {

class BackManager : public Basalt::MonoSingleton<BackManager> {
public:
    // Seconds after an acted-upon Escape press during which further presses are dropped
    // (unscaled time: a paused game still answers the key).
    static constexpr double kEscapeThrottle = 1.0;

    void Push(IBackTarget* target);
    void Push_Function(IBackTarget* target);
    void Pop(IBackTarget* target);
    void Pop_Function(IBackTarget* target);
    IBackTarget* Peek() const;
    IBackTarget* PeekRaw() const;
    bool canBack() const;
    Engine::Rx::Observable<IBackTarget*> onBackableChanged() const {
        return m_backableChangedSubject.AsObservable();
    }
    // The live entries, bottom first.
    std::vector<IBackTarget*> backableStack() const;
    bool IsBacking() const { return m_isBacking; }
    bool isTransitionPlaying() const;

    Engine::Task<bool> TryBack();
    Engine::Task<bool> QueueBack();
    void Clear();
    void ReInit();

    // A target of this priority stays on the stack without being backed (the debug overlay
    // marks it).
    bool IsIgnoredPriority(BackPriority p) const { return Ignored(p); }

    // The outcome of the latest Escape press: "back", "refused", "exit", "menu" or "none".
    const std::string& lastBackOutcome() const { return m_lastOutcome; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<BackManager>& t);

private:
    struct Entry {
        Engine::InterfaceRef<IBackTarget> target;
        BackPriority priority;
    };

    Engine::Task<void> Push_Perform(Engine::InterfaceRef<IBackTarget> target);
    Engine::Task<void> Pop_Perform(Engine::InterfaceRef<IBackTarget> target);
    Engine::Task<bool> Back();
    Engine::Task<IBackTarget*> GetBackTarget();
    Engine::Task<bool> HandleBackProcess(Engine::InterfaceRef<IBackTarget> last);
    void SortByPriority();
    void OnBackablesChanged();
    void Init();
    void Reset();
    Engine::Task<void> OnBack();
    bool Contains(const IBackTarget* target) const;
    bool Ignored(BackPriority p) const { return k_ignorePriorities.count(p) > 0; }

    const std::set<BackPriority> k_ignorePriorities{BackPriority::ItemStorage};
    std::vector<Engine::Rx::Subscription> _disposable;
    Engine::Rx::Subject<IBackTarget*> m_backableChangedSubject;
    std::vector<Entry> m_backables;
    bool m_isBacking = false;
    std::string m_lastOutcome = "none";
};

}  // namespace Tarn::Inputs
