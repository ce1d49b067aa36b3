/*
 * Builds a small playable scene before each test and removes it afterwards. SetUp works in order:
 * tables and texts, then the in-game UI, then the letter with its animated body and choice panel,
 * and last a frame so that the new objects are running when the test body starts. The tests reach
 * the scene through the protected pointers and read results back through the text and button
 * helpers. The message log is separate: a test fixture that needs one holds it as a member, and it
 * listens for as long as it exists.
 */
#pragma once
// What the talk and transfer tests share: the demo tables with a test group added, the in-game
// UI root loaded, the letter point (animator handler, transfer animator, choice panel) placed,
// and a record of every flow message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Languages/LanguageManager.h"
#include "game/NPs/NPAnimatorHandler.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Talk/TalkChoice.h"
#include "game/Talk/TalkChoiceOption.h"
#include "game/Transfer/TransferAnimator.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/UIManager.h"
#include "tests/AnimatorFixtures.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/Languages/TextTables.h"

namespace TalkTest {

using namespace FlowTest;

// The letter's handler is registered under this key and the talk steps name it as their point, so
// both sides must use the same string.
inline const std::string kLetter = "NPO/Ch1/Letter";

// Every flow message, "Type State Value", with the frame time it came at.
class MessageLog {
public:
    // The subscription is bound to this object's address and is dropped in the destructor, so a
    // log must stay where it was constructed.
    MessageLog() { Utilities::DomainEvents::Register<&MessageLog::OnAction>(this); }
    ~MessageLog() { Utilities::DomainEvents::Unregister<&MessageLog::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    std::vector<std::string> messages;
    // Filled in step with the messages: entry i is the time of message i. A test that reads times
    // by index must clear both lists together.
    std::vector<float> times;

private:
    void OnAction(const std::shared_ptr<ActionEvent>& m) {
        messages.push_back(Describe(*m));
        times.push_back(Engine::Time::time());
    }
    Engine::Lifetime m_life;
};

class TalkScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo branch has to be loaded first because the tests add their own groups to its
        // tables. A failed assertion here leaves SetUp and keeps the test body from running, while
        // TearDown still runs.
        ASSERT_NE(LoadDemo(), nullptr);
        // The talk tests' own lines: monologue rows whose text is the key, and a chat line,
        // which a cleared talk hides.
        for (const char* key : {"First", "Second", "One", "Other", "Slow", "Next", "Long", "After", "Later",
                                "Never", "Tail", "OS/Test/Line"})
            texts.Add(key, Languages::LanguageFontType::OS, key);
        texts.Add("Cut", Languages::LanguageFontType::NatChat, "Cut");
        texts.Apply("English");
        Engine::GameObject* ui = Keep(Engine::GameObject::Create("UIManager"));
        ui->AddComponent<UI::UIManager>()->LoadIngame({});
        // No frame passes after LoadIngame, so the UI must be ready when that call returns. On
        // failure the captured log is printed to show why it was not.
        ASSERT_NE(UI::UIManager::I()->Ingame_Lower(), nullptr) << testing::PrintToString(log.Messages());

        letter = Keep(Engine::GameObject::Create("Letter"));
        NPManager::I()->Init(nullptr);
        auto* point = letter->AddComponent<NPOHandler>();
        point->SetKey(kLetter);
        handler = point;
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(letter->transform());
        animator = TarnTest::AddAnimator(body, TarnTest::BasicController());
        body->AddComponent<NPAnimatorHandler>();
        transferAnimator = body->AddComponent<TransferAnimator>();
        // Fields such as this one are wired by hand, since the objects are built in code and no
        // saved scene fills them in.
        transferAnimator->m_animator = animator;

        Engine::GameObject* panel = Engine::GameObject::Create("Choice");
        panel->transform()->SetParent(letter->transform());
        panel->AddComponent<Engine::Canvas>();
        Engine::GameObject* option = Engine::GameObject::Create("OptionTemplate");
        // The template hangs under the letter and not under the panel's root, so Buttons, which
        // walks the root's children, does not meet it.
        option->transform()->SetParent(letter->transform());
        auto* button = option->AddComponent<TalkChoiceOption>();
        button->m_text = option->AddComponent<Engine::Text>();
        button->m_pressColor = Engine::Color(1, 0, 0, 1);
        // Inactive, so the template itself is not displayed; the buttons a test clicks are the
        // ones found under the root once a choice is shown.
        option->SetActive(false);
        Engine::GameObject* root = Engine::GameObject::Create("Root");
        root->transform()->SetParent(panel->transform());
        choice = panel->AddComponent<TalkChoice>();
        choice->m_prefab = button;
        choice->m_root = root->transform();
        // The body, the panel and the template are in place before the handler is initialised and
        // registered. Move new child objects above this line if the handler has to find them.
        handler->Init();
        handler->RegisterAndUpdateDisplay();
        Engine::World::Get().Tick();
    }
    void TearDown() override {
        // A reference is empty if its object was already destroyed during the test, hence the
        // check. The tick afterwards gives the destruction a frame to take effect before the next
        // test builds its scene.
        for (auto& go : m_objects)
            if (go) Engine::Object::Destroy(go.get());
        Engine::World::Get().Tick();
    }
    // Used for the top-level objects only, the UI manager and the letter; the body, the panel and
    // the template are children of the letter. Returns its argument so that creation and keeping
    // fit in one expression.
    Engine::GameObject* Keep(Engine::GameObject* go) {
        m_objects.emplace_back(go);
        return go;
    }
    // The shown answer buttons, in order.
    std::vector<TalkChoiceOption*> Buttons() const {
        // Inactive children are left out, so buttons hidden under the root do not count. Index 0
        // is the first answer of the step, as long as the panel keeps its children in option
        // order.
        std::vector<TalkChoiceOption*> out;
        Engine::Transform* root = choice->m_root.get();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* b = root->GetChild(i)->gameObject()->GetComponent<TalkChoiceOption>())
                if (root->GetChild(i)->gameObject()->activeSelf()) out.push_back(b);
        return out;
    }
    // Relies on the assertion in SetUp that the lower part exists. It has no null check, unlike
    // TextOf, so do not call it once a test has unloaded the in-game UI.
    std::string LowerText() const { return UI::UIManager::I()->Ingame_Lower()->CurrentText(); }
    // The text of a display of the part that shows it, empty when none.
    std::string TextOf(UI::IngameUIBase* part, Languages::LanguageFontType type) const {
        // A missing part also gives an empty string. A test that expects the text to be gone
        // should therefore first assert that it was shown.
        return part ? part->CurrentText(type) : std::string();
    }

    // Constructed with the fixture, so it also captures what SetUp logs.
    Engine::LogCapture log;
    TarnTest::TextTables texts;
    Engine::GameObject* letter = nullptr;
    NPHandlerBase* handler = nullptr;
    Engine::Animator* animator = nullptr;
    TransferAnimator* transferAnimator = nullptr;
    TalkChoice* choice = nullptr;

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_objects;
};

}  // namespace TalkTest
