#pragma once
// What the flow tests share: the demo pack's settings with the managers the engine reads set up,
// and a small dispatcher that plays the game's part. It calls Enter, Pending, Exit and
// OnCompleted as the real dispatcher does, answers every action the engine starts with its End
// (queued, so the stack stays flat), and plays the player: each necessary non-automatic action
// that EnterFlowEvent announces is started once (Flag and GameFlow actions are not played).
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/loop/World.h"
#include "engine/ui/Font.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/Items/ItemRepository.h"
#include "game/Layout/LayoutManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace FlowTest {

using namespace Tarn;
using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using GameFlow::GameFlowBase;

// Mounts the demo pack, loads its production tables and resets the managers the flow reads.
inline Branchs::BranchInfo* LoadDemo() {
    EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    // Labels without a font of their own (the Study's sketchbook) use the bundled one, as the
    // game's start-up sets it, whatever folder the test runs in.
    Engine::Font::SetDefaultPath(std::string(TARN_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
    auto* settings = Settings::SettingManager::I();
    settings->SetCurrent(Branchs::Branch::Production);
    settings->LoadBranchInfo(Branchs::Branch::Production, true);
    Branchs::BranchInfo* branch = settings->Branch();
    EXPECT_NE(branch, nullptr);
    Datatable::DatatableManager::I()->Init(true);
    Flag::FlagManager::I()->Init();
    Layout::LayoutManager::I()->Init();
    Items::ItemRepository::I()->Init();
    if (branch) Vix::VixAudioManager::I()->Init(branch->Audio, "English");
    return branch;
}

inline std::string Describe(const ActionEvent& m) {
    return Engine::Format("{0} {1} {2}", Engine::EnumToString(m.Type), Engine::EnumToString(m.State),
                          m.Value);
}

class RecordingDispatcher {
public:
    explicit RecordingDispatcher(GameFlowBase& flow) : m_flow(flow) {
        Utilities::DomainEvents::Register<&RecordingDispatcher::OnAction>(this);
        flow.EnterFlowEvent.Add(
            GameFlowBase::EnterFlowHandler::Bind<&RecordingDispatcher::OnEnterFlow>(this));
        flow.SaveDataEvent.Add(GameFlowBase::SaveDataHandler::Bind<&RecordingDispatcher::OnSave>(this));
        flow.GameOverEvent.Add(GameFlowBase::GameOverHandler::Bind<&RecordingDispatcher::OnGameOver>(this));
        flow.ChangeChapterEvent.Add(
            GameFlowBase::ChangeChapterHandler::Bind<&RecordingDispatcher::OnChangeChapter>(this));
    }
    ~RecordingDispatcher() { Utilities::DomainEvents::Unregister<&RecordingDispatcher::OnAction>(this); }
    RecordingDispatcher(const RecordingDispatcher&) = delete;
    RecordingDispatcher& operator=(const RecordingDispatcher&) = delete;

    const Engine::Lifetime& GetLifetime() const { return m_life; }

    bool answerStarts = true;  // the game's part: every started action ends
    bool playerPlays = true;   // the player's part: announced actions are started
    bool continueChapter = true;

    std::vector<std::string> messages;  // every flow message, "Type State Value"
    std::vector<std::string> started;   // the Start messages of flow actions
    std::vector<std::pair<int32_t, bool>> saves;
    std::vector<int32_t> steps;  // the record id after each step change
    std::vector<int32_t> entered;
    std::vector<std::pair<Common::Chapter, Common::Chapter>> chapters;
    std::function<void()> continuation;
    int gameOvers = 0;

    void Queue(std::shared_ptr<ActionEvent> message) { m_answers.push_back(std::move(message)); }
    void Raise(ActionType type, ActionState state, std::string value) {
        Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(type, state, std::move(value)));
    }
    // Raises the queued answers until none is left.
    void Pump() {
        while (!m_answers.empty()) {
            auto message = m_answers.front();
            m_answers.pop_front();
            Utilities::DomainEvents::Raise(message);
        }
    }
    // Answers and frames until game over or the frame limit.
    void Play(int frames = 600) {
        for (int i = 0; i < frames && gameOvers == 0; ++i) {
            Pump();
            if (gameOvers) break;
            Engine::World::Get().Tick();
        }
        Pump();
    }

private:
    void OnAction(const std::shared_ptr<ActionEvent>& m) {
        messages.push_back(Describe(*m));
        if (m->Type == ActionType::Flag && m->State == ActionState::End)
            Flag::FlagManager::I()->SetState(m->Value, true);
        if (m->Type == ActionType::Flag && m->State == ActionState::Start)
            Flag::FlagManager::I()->SetState(m->Value, false);
        if (GameFlowBase::GetFlowType(m->Type) == GameFlow::GameFlowType::Unknown) return;
        switch (m->State) {
            case ActionState::Start:
                started.push_back(Describe(*m));
                m_flow.Enter(m);
                if (answerStarts && m->Type != ActionType::Flag) {
                    bool panorama = GameFlowBase::GetFlowType(m->Type) == GameFlow::GameFlowType::Panorama;
                    Queue(std::make_shared<ActionEvent>(panorama ? ActionType::Panorama_End : m->Type,
                                                        ActionState::End, m->Value));
                }
                break;
            case ActionState::Pending:
                m_flow.Pending(m);
                break;
            case ActionState::End:
                m_flow.Exit(m);
                m_flow.OnCompleted(m);
                break;
            default:
                break;
        }
    }
    void OnEnterFlow(const GameFlowBase::IdPtr& id, const GameFlowBase::ActionPtr& action) {
        entered.push_back(id->Id);
        if (!playerPlays || action->IsAuto || !action->IsNecessary) return;
        if (action->Type == GameFlow::GameFlowType::Flag || action->Type == GameFlow::GameFlowType::GameFlow)
            return;
        if (!m_answered.insert(action.get()).second) return;
        Queue(std::make_shared<ActionEvent>(GameFlowBase::GetStartActionType(action->Type),
                                            ActionState::Start, action->Value));
    }
    void OnSave(const std::shared_ptr<Common::FlowData>& data, bool isRecord) {
        saves.emplace_back(data->RecordId->Id, isRecord);
        if (data->PassGroups.empty()) steps.push_back(data->RecordId->Id);
    }
    void OnGameOver() { ++gameOvers; }
    void OnChangeChapter(Common::Chapter current, Common::Chapter next, const std::function<void()>& go) {
        chapters.emplace_back(current, next);
        continuation = go;
        if (continueChapter) go();
    }

    GameFlowBase& m_flow;
    Engine::Lifetime m_life;
    std::deque<std::shared_ptr<ActionEvent>> m_answers;
    std::set<const GameFlow::GameFlowAction*> m_answered;
};

}  // namespace FlowTest
