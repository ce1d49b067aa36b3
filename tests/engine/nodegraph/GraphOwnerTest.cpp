/*
 * Loads state machine graphs from JSON through a mounted content pack and runs them on GraphOwner
 * components. The small actions defined here are registered so that the "$type" names in the JSON
 * can create them, and they trade values through blackboard variables bound to their parameters.
 * The fixture writes and mounts the pack; a test then sets up an owner, starts it by a frame or by
 * a call, and reads the blackboard, the current state and the number of finished runs. Faulty
 * graphs have to fail while loading, before an owner can run them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/nodegraph/BBParameter.h"
#include "engine/nodegraph/GraphOwner.h"
#include "engine/reflection/Registration.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine;
using namespace Engine::NodeGraph;

namespace {

// Copies `input` to `result` and ends at once.
struct CopyFlag : ActionTask {
    BBParameter<bool> input, result;
    // These names are what a state's "bindings" refer to; the pointers lead to this object's own
    // members, so each instance is bound separately.
    std::vector<std::pair<std::string, BBParameterBase*>> Parameters() override {
        return {{"input", &input}, {"result", &result}};
    }
    void OnExecute() override {
        result.SetValue(input.value());
        // Ending inside OnExecute lets the graph move on at once, so a chain of such states runs
        // through within a single call.
        EndAction(true);
    }
    static void Reflect(TypeBuilder<CopyFlag>& t) { t.Base<ActionTask>(); }
};

// Writes the name of the object running the graph, and a label set in content.
struct SignOwner : ActionTask {
    std::string label;
    BBParameter<std::string> who;
    std::vector<std::pair<std::string, BBParameterBase*>> Parameters() override { return {{"who", &who}}; }
    void OnExecute() override {
        // Adds "?" if the owner's action named "Sign" is some other object. A plain "yes@Judge"
        // therefore also proves that the running instance is the one GetAction returns.
        who.SetValue(label + "@" + agent()->name() + (owner()->GetAction("Sign") == this ? "" : "?"));
        EndAction(true);
    }
    static void Reflect(TypeBuilder<SignOwner>& t) {
        t.Base<ActionTask>();
        // The label comes straight from the action's JSON as a reflected field, not through a
        // blackboard binding.
        t.Field("label", &SignOwner::label);
    }
};

// Runs until the test ends it.
struct Hold : ActionTask {
    int stops = 0;
    // Gives the test a way to end the action from outside, with the status it wants.
    void End(bool success) { EndAction(success); }
    void OnStop() override { ++stops; }
    static void Reflect(TypeBuilder<Hold>& t) { t.Base<ActionTask>(); }
};

// Adds one per run. In the graph below the state leads back to itself while count is less than 3,
// so from 0 it runs three times: 1 and 2 loop, 3 finishes.
struct Tally : ActionTask {
    BBParameter<int> count;
    std::vector<std::pair<std::string, BBParameterBase*>> Parameters() override {
        return {{"count", &count}};
    }
    void OnExecute() override {
        count.SetValue(count.value() + 1);
        EndAction(true);
    }
    static void Reflect(TypeBuilder<Tally>& t) { t.Base<ActionTask>(); }
};

}  // namespace

// The explicit instantiations name a template of namespace Engine, which C++ does not allow from
// inside the unnamed namespace, so that namespace is closed before them and opened again after.
template struct Engine::AutoRegister<CopyFlag>;
template struct Engine::AutoRegister<SignOwner>;
template struct Engine::AutoRegister<Hold>;
template struct Engine::AutoRegister<Tally>;

namespace {

// Objects at namespace scope are built before the tests run, so the four types are registered by
// the time a graph names them.
const AutoRegister<CopyFlag> kCopyFlag;
const AutoRegister<SignOwner> kSignOwner;
const AutoRegister<Hold> kHold;
const AutoRegister<Tally> kTally;

// Check copies `answer` into `ok`: true signs and finishes; false waits, and a failed wait counts
// to three (a state looping on itself) and finishes.
constexpr const char* kGraph = R"({"$type": "StateMachineGraph", "start": "Check",
  "variables": [{"name": "answer", "type": "Bool", "value": "true"}, {"name": "ok", "type": "Bool"},
                {"name": "count", "type": "Int", "value": "0"}, {"name": "who", "type": "String"}],
  "states": [
    {"name": "Sign", "action": {"$type": "SignOwner", "label": "yes"}},
    {"name": "Check", "action": {"$type": "CopyFlag"},
     "bindings": [{"parameter": "input", "variable": "answer"}, {"parameter": "result", "variable": "ok"}],
     "transitions": [{"to": "Sign", "conditions": [{"variable": "ok", "value": "true"}]}, {"to": "Wait"}]},
    {"name": "Wait", "action": {"$type": "Hold"},
     "transitions": [{"to": "Tally", "status": "Failure"}]},
    {"name": "Tally", "action": {"$type": "Tally"},
     "transitions": [{"to": "Tally", "conditions": [{"variable": "count", "op": "Less", "value": "3"}]}]}]})";

class GraphOwnerTest : public TarnTest::FreshWorld {
protected:
    // The catalog and the main graph are written before mounting. Bad.json is listed too, but only
    // the test that needs it writes it.
    GraphOwnerTest() {
        Write("catalog.json", R"({"assets": [{"address": "Graphs/Main.asset", "path": "Main.json"},
                                             {"address": "Graphs/Bad.asset", "path": "Bad.json"}]})");
        Write("Main.json", kGraph);
        EXPECT_TRUE(ContentPack::Mount(pack.Path().string()));
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(pack.Path() / rel) << text; }
    GraphOwner* MakeOwner(const char* name, bool playOnStart = true) {
        // The component starts in a later tick, not inside AddComponent, which leaves time to set
        // the flag and the graph.
        auto* owner = GameObject::Create(name)->AddComponent<GraphOwner>();
        owner->playOnStart = playOnStart;
        owner->graph = Addressables::LoadAssetSync<StateMachineGraph>("Graphs/Main.asset");
        return owner;
    }
    TarnTest::TempFolder pack;
};

TEST_F(GraphOwnerTest, TransitionsFollowConditionsAndEndStatusAndRestartKeepsTheBlackboard) {
    GraphOwner* owner = MakeOwner("Judge");
    int finished = 0;
    owner->OnFinished.Add(Callback<>::Make(&finished, [&] { ++finished; }));
    // One frame is enough for the whole run: Check copies true into `ok`, Sign writes its text,
    // and with no transition left the graph finishes.
    world().Tick();
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(owner->blackboard().Get<std::string>("who"), "yes@Judge");

    // Restart keeps the blackboard, so Check now copies false. The transition to Sign fails its
    // condition, and the unconditional one after it leads to Wait.
    owner->blackboard().Set("answer", false);
    ASSERT_TRUE(owner->Restart());
    EXPECT_EQ(owner->currentStateName(), "Wait");
    // The pointer is used again after the next Restart: an owner keeps its action objects from run
    // to run.
    auto* wait = static_cast<Hold*>(owner->GetAction("Wait"));
    wait->End(true);  // no transition follows a success: the graph finishes where it is
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(finished, 2);

    ASSERT_TRUE(owner->Restart());
    // Failure leads on to Tally, whose three rounds all happen inside this call.
    wait->End(false);
    EXPECT_EQ(owner->blackboard().Get<int>("count"), 3);
    EXPECT_EQ(finished, 3);
    wait->End(false);  // an action that is not running ends nothing
    EXPECT_EQ(finished, 3);

    ASSERT_TRUE(owner->StartGraph());  // a fresh start resets the variables
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(finished, 4);
    // With `answer` back at the graph's true, the run goes through Sign and leaves count at its
    // start value.
    EXPECT_EQ(owner->blackboard().Get<int>("count"), 0);
}

TEST_F(GraphOwnerTest, OwnersOfOneGraphRunTheirOwnActionsAndStoppingStopsTheRunningOne) {
    GraphOwner* a = MakeOwner("A", false);
    GraphOwner* b = MakeOwner("B", false);
    world().Tick();
    EXPECT_FALSE(a->isRunning());
    for (GraphOwner* o : {a, b}) {
        o->blackboard().Set("answer", false);
        o->Restart();  // not started yet: Restart starts, from the graph's values
        EXPECT_FALSE(o->isRunning());
        EXPECT_EQ(o->blackboard().Get<std::string>("who"), "yes@" + o->gameObject()->name());
        // Has to be set again, since the first start put the graph's own true back. This time the
        // graph has been started, so Restart leaves the value alone.
        o->blackboard().Set("answer", false);
        o->Restart();
        EXPECT_EQ(o->currentStateName(), "Wait");
    }
    auto* waitA = static_cast<Hold*>(a->GetAction("Wait"));
    // Both owners were given the same graph address, yet each runs action objects of its own.
    ASSERT_NE(waitA, b->GetAction("Wait"));
    EXPECT_EQ(waitA->owner(), a);

    a->Restart();  // leaving a running action stops it
    EXPECT_EQ(waitA->stops, 1);
    // Switching the object off ends its graph and stops the action in progress, just as a restart
    // does. The other owner stays in its state.
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(static_cast<Hold*>(b->GetAction("Wait"))->stops, 1);
    EXPECT_EQ(a->currentStateName(), "Wait");
}

TEST_F(GraphOwnerTest, AnUnboundParameterWithoutAVariableIsLoggedAndReadsTheDefault) {
    GraphOwner* owner = MakeOwner("Judge", false);
    world().Tick();
    ASSERT_TRUE(owner->StartGraph());
    auto* check = static_cast<CopyFlag*>(owner->GetAction("Check"));
    // Renamed after the graph was loaded and bound, so the checks made at load cannot catch it.
    // `answer` holds true at this point, so the false read below is the type's default and not the
    // old variable's value.
    check->input.name = "gone";
    LogCapture log;
    EXPECT_FALSE(check->input.value());
    EXPECT_TRUE(log.Contains(LogType::Error, "Blackboard doesn't contain gone"));
}

TEST_F(GraphOwnerTest, GraphsThatDoNotResolveAreRefusedAtLoad) {
    // Each graph is the inside of a JSON object, and the loop adds the braces and the "$type".
    // Only a part of the logged message has to match.
    struct Case {
        const char* graph;
        const char* fault;
    } cases[] = {
        {R"("states": [{"name": "A", "action": {"$type": "Hold"}, "transitions": [{"to": "B"}]}])",
         "the transition's state 'B' does not exist"},
        {R"("start": "Z", "states": [{"name": "A", "action": {"$type": "Hold"}}])", "start state 'Z'"},
        {R"("states": [{"name": "A", "action": {"$type": "Hold"}}, {"name": "A", "action": {"$type": "Hold"}}])",
         "state 'A' is listed twice"},
        {R"("states": [{"name": "A"}])", "it has no action"},
        {R"("states": [])", "no states"},
        {R"("states": [{"name": "A", "action": {"$type": "Tally"},
            "bindings": [{"parameter": "count", "variable": "n"}]}])",
         "variable 'n' does not exist"},
        {R"("variables": [{"name": "n", "type": "Int"}], "states": [{"name": "A", "action": {"$type": "Tally"},
            "bindings": [{"parameter": "total", "variable": "n"}]}])",
         "no parameter 'total'"},
        {R"("variables": [{"name": "n", "type": "Float"}], "states": [{"name": "A", "action": {"$type": "Tally"},
            "bindings": [{"parameter": "count", "variable": "n"}]}])",
         "parameter 'count' is a Int, variable 'n' a Float"},
        {R"("states": [{"name": "A", "action": {"$type": "Hold"},
            "transitions": [{"to": "A", "conditions": [{"variable": "x", "value": "1"}]}]}])",
         "the condition's variable 'x' does not exist"},
        {R"("variables": [{"name": "b", "type": "Bool"}], "states": [{"name": "A", "action": {"$type": "Hold"},
            "transitions": [{"to": "A", "conditions": [{"variable": "b", "op": "Less", "value": "true"}]}]}])",
         "variable 'b' has no order"},
        {R"("variables": [{"name": "n", "type": "Int", "value": "three"}], "states": [{"name": "A", "action": {"$type": "Hold"}}])",
         "'three' is not a Int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Write("Bad.json", std::string(R"({"$type": "StateMachineGraph", )") + c.graph + "}");
        // Mounting again after the rewrite makes each round load the new Bad.json and not
        // something kept from the round before.
        ContentPack::Unmount();
        ASSERT_TRUE(ContentPack::Mount(pack.Path().string()));
        // A new capture for each case, so that a message logged for an earlier graph cannot
        // satisfy this one.
        LogCapture log;
        EXPECT_EQ(Addressables::LoadAssetSync<StateMachineGraph>("Graphs/Bad.asset"), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, c.fault));
    }
}

}  // namespace

namespace {

// Sets `answer` as every run begins, after the blackboard is ready.
class PrimedOwner : public GraphOwner {
public:
    bool answer = false;

protected:
    // Runs for StartGraph and for Restart alike. On a fresh start it has to come after the
    // variables are reset, or the graph's own value would overwrite this one.
    void OnGraphStarting() override { blackboard().Set("answer", answer); }
};

TEST_F(GraphOwnerTest, AnOwnerCanWriteTheBlackboardBeforeTheFirstStateRuns) {
    auto* owner = GameObject::Create("Primed")->AddComponent<PrimedOwner>();
    owner->playOnStart = false;
    owner->graph = Addressables::LoadAssetSync<StateMachineGraph>("Graphs/Main.asset");
    // The graph's own start value (true) would sign; the owner's false reaches Check first.
    ASSERT_TRUE(owner->StartGraph());
    EXPECT_EQ(owner->currentStateName(), "Wait");
    // Restart alone would keep the false already on the blackboard. The hook writes the new value
    // first, so Check sees true and the run ends in Sign.
    owner->answer = true;
    ASSERT_TRUE(owner->Restart());
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(owner->blackboard().Get<std::string>("who"), "yes@Primed");
}

}  // namespace
