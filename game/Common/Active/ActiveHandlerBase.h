#pragma once
// A scene object that looks different as the story goes on: per chapter it shows exactly one of
// its ActiveGroup children, chosen from the progress of a list of puzzles, talks and flags. The
// base of the close-ups and the interactive-point handlers; their managers call Show whenever
// that progress may have changed.
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Active/ActiveInfo.h"

namespace Tarn::Common {

class ActiveGroup;

class ActiveHandlerBase : public Engine::MonoBehaviour {
public:
    // Every ActiveGroup on the object and below it, inactive ones included.
    virtual void InitActiveGroup();
    // Called after every group change; a subclass reacts to it here.
    virtual void CheckActiveChangers() {}

    // isShow false hides the handler's own object (its groups stay as they are); otherwise shows
    // the group the chapter's progress asks for (hiding them all when the chapter has no entry).
    void Show(bool isShow, Chapter chapter);
    // The chapter's own entry, or null.
    const ActiveInfo* GetActiveInfo(Chapter chapter) const;
    // Shows group and hides every other one (null hides them all).
    void ChangeGroup(ActiveGroup* group);
    // Whether the chapter's own entry (no fall-back) has a step on key.
    bool IsTargetStep(Chapter chapter, std::string_view key) const;

    std::vector<ActiveInfo>& Checkers() { return m_checkers; }
    const std::vector<Engine::Ref<ActiveGroup>>& ActiveGroups() const { return m_activeGroups; }

    static void Reflect(Engine::TypeBuilder<ActiveHandlerBase>& t);

protected:
    void ShowLog(bool isDebug, std::string_view message) const;

    std::vector<ActiveInfo> m_checkers;
    std::vector<Engine::Ref<ActiveGroup>> m_activeGroups;
};

}  // namespace Tarn::Common
