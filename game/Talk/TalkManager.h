#pragma once
// The state of every talk by key (Before, Current, After), read by interactive points and
// active groups and set by the dispatcher and the save replay. An unseen key reads Before and is
// recorded so.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Utilities/Singleton.h"
#include "game/Talk/TalkInfo.h"
#include "game/Talk/TalkState.h"

namespace Tarn {

class TalkManager : public Basalt::Singleton<TalkManager> {
public:
    const std::map<std::string, TalkState, std::less<>>& States() const { return m_states; }

    // Forgets every state (start-up and every chapter entry).
    void Init() { m_states.clear(); }
    TalkState GetState(std::string_view key);
    bool IsPass(std::string_view key) { return GetState(key) == TalkState::After; }
    // The first key whose state is Current, or none.
    std::optional<std::string> GetCurrentKey() const;
    void Enter(std::string_view key) { Set(key, TalkState::Current); }
    void Exit(std::string_view key) { Set(key, TalkState::After); }
    void Skip(std::string_view key) { Set(key, TalkState::Before); }
    void PassTalk(std::string_view key) { Set(key, TalkState::After); }
    // The row of the branch's talk table, or null.
    const TalkInfo* GetInfo(std::string_view key) const;

private:
    friend class Basalt::Singleton<TalkManager>;
    TalkManager() = default;
    void Set(std::string_view key, TalkState state);

    std::map<std::string, TalkState, std::less<>> m_states;
};

}  // namespace Tarn
