/*
 * Tests the editor-style reports about missing references. A MissingReferenceReport finds the
 * object that its message's path names and copies one field from the scene's object to the
 * matching one in a template; a MissingReferenceReporter gathers messages into one
 * MissingReferenceSelecter for each asset path. A report is used in a fixed order: Initialize with
 * a message, ResetTarget with the scene's root, then UpdateChange with the template's root.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "framework/Validators/MissingReferenceReporter.h"

using namespace Engine;
using namespace Basalt::Validators;

namespace ValidatorFixture {
// A component with a reference field, as the validator reports them.
class Holder : public MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "Holder"; }
    Ref<GameObject> m_target;
    int m_count = 0;
    // The strings given here are what a message's MemberName is matched against, so renaming one
    // means changing the messages below too.
    static void Reflect(TypeBuilder<Holder>& t) {
        t.Field("m_target", &Holder::m_target);
        t.Field("m_count", &Holder::m_count);
    }
};
const RegisterComponent<Holder> kHolder;
}  // namespace ValidatorFixture
// An explicit instantiation definition instantiates the template's members for Holder, even those
// that nothing else here uses.
template struct Engine::RegisterComponent<ValidatorFixture::Holder>;

using ValidatorFixture::Holder;

namespace {
// Builds a message that names a field of Holder by default. Each one gets the same asset Path,
// which decides the grouping in SetReport, so a test that needs a second group must change Path
// itself.
MessageInfo Message(std::vector<std::string> path, std::string member = "m_count",
                    std::string type = "ValidatorFixture::Holder") {
    MessageInfo m;
    m.Type = InvalidType::Miss;
    m.MemberName = std::move(member);
    m.ComponentType = std::move(type);
    m.FullPath = std::move(path);
    m.Path = "Assets/Door.prefab";
    return m;
}
}  // namespace

TEST(MissingReferenceTest, GetTargetMatchesACloneRootAndWalksChildrenByName) {
    GameObject* root = GameObject::Create("Door(Clone)");
    GameObject* frame = GameObject::Create("Frame", root->transform());
    GameObject* knob = GameObject::Create("Knob", frame->transform());
    auto* report = GameObject::Create("Report")->AddComponent<MissingReferenceReport>();
    struct Case {
        std::vector<std::string> path;
        GameObject* expected;
    };
    const Case cases[] = {
        {{"Door"}, root},  // one element: the root's name without "(Clone)"
        {{"Window"}, nullptr},
        {{"Door", "Frame", "Knob"}, knob},
        {{"Anything", "Frame"}, frame},  // the first element is the root itself
        {{"Door", "Knob"}, nullptr},     // only direct children, step by step
    };
    for (const Case& c : cases) {
        // One report serves every row, so Initialize has to replace the path left by the row
        // before.
        report->Initialize(Message(c.path));
        EXPECT_EQ(c.expected, report->GetTarget(root->transform())) << c.path.back();
    }
}

TEST(MissingReferenceTest, UpdateChangeCopiesTheFieldByNameAndLogsAnUnknownType) {
    // Two trees with the same names: this one holds the edited values, and templ below receives
    // them. The path Door, Knob leads to a Holder in each.
    GameObject* scene = GameObject::Create("Door");
    GameObject* sceneKnob = GameObject::Create("Knob", scene->transform());
    auto* from = sceneKnob->AddComponent<Holder>();
    from->m_count = 5;
    from->m_target = scene;
    GameObject* templ = GameObject::Create("Door");
    auto* to = GameObject::Create("Knob", templ->transform())->AddComponent<Holder>();

    auto* report = GameObject::Create("Report")->AddComponent<MissingReferenceReport>();
    MessageInfo m = Message({"Door", "Knob"});
    // Set on purpose before Initialize, to show that the incoming value is not kept.
    m.SceneObject = scene;
    report->Initialize(m);
    EXPECT_FALSE(report->message().SceneObject);  // cleared until a target is found
    // The argument is the root. The report walks the path from there and stores the object it ends
    // at, here the Knob and not the Door.
    report->ResetTarget(scene);
    EXPECT_EQ(sceneKnob, report->message().SceneObject.get());
    report->UpdateChange(templ);
    // Only the field named by the message is under test here; m_target has its own message below.
    EXPECT_EQ(5, to->m_count);

    MessageInfo ref = Message({"Door", "Knob"}, "m_target");
    report->Initialize(ref);
    report->ResetTarget(scene);
    report->UpdateChange(templ);
    // The copied reference still points into the scene's tree. It is not redirected to the object
    // of the same name under templ.
    EXPECT_EQ(scene, to->m_target.get());  // a reference is copied as a reference

    LogCapture log;
    report->Initialize(Message({"Door", "Knob"}, "m_count", "No::Such"));
    report->ResetTarget(scene);
    report->UpdateChange(templ);
    EXPECT_EQ(std::vector<std::string>{"Missing type information! Please retry validator again."},
              log.Messages(LogType::Error));
    report->Initialize(Message({"Door", "Knob"}, "m_none"));
    report->ResetTarget(scene);
    report->UpdateChange(templ);  // no such field: nothing
    // The one error counted is that of the unknown type above, so an unknown field is passed over
    // without another.
    EXPECT_EQ(1u, log.Count(LogType::Error));
}

TEST(MissingReferenceTest, SetReportGroupsByPathUnderTheRootAndClearRemovesThem) {
    GameObject* templ = GameObject::Create("Group");
    auto* prefab = templ->AddComponent<MissingReferenceSelecter>();
    GameObject* root = GameObject::Create("Root");
    auto* reporter = GameObject::Create("Reporter")->AddComponent<MissingReferenceReporter>();
    reporter->m_prefab = prefab;
    reporter->m_root = root->transform();
    MessageInfo a = Message({"Door", "Knob"});
    MessageInfo b = Message({"Door", "Frame"});
    MessageInfo c = Message({"Lamp"});
    c.Path = "Assets/Lamp.prefab";
    reporter->SetReport({a, b, c});
    // Three messages make two groups: a and b share a Path, while c was given its own.
    ASSERT_EQ(2u, reporter->reports().size());
    MissingReferenceSelecter* door = reporter->reports().at("Assets/Door.prefab").get();
    ASSERT_NE(nullptr, door);
    EXPECT_EQ("Door", door->gameObject()->name());
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_EQ(root->transform(), door->transform()->parent());
    EXPECT_EQ("Assets/Door.prefab", door->m_path);
    EXPECT_EQ(2u, door->reports().size());
    EXPECT_EQ("Lamp", reporter->reports().at("Assets/Lamp.prefab")->gameObject()->name());

    // A Ref turns false once its object is destroyed, which the plain pointer door can't show;
    // door must not be used after Clear.
    Ref<MissingReferenceSelecter> kept(door);
    reporter->Clear();
    // The checks follow a whole frame, so a destruction put off within the frame counts as well.
    World::Get().Tick();
    EXPECT_TRUE(reporter->reports().empty());
    EXPECT_FALSE(kept);
}
