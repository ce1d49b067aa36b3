/*
 * Exercises the table of named values that the puzzles share: building it from defaults, writing
 * to it, and hearing of changes. The tests use one DatatableManager singleton, so those that
 * depend on the defaults call Init(true) first. A SetValue on a known key changes the table and
 * raises a DatatableEvent on the domain event bus, where EventLog and ClockFace pick it up. The
 * events carry the table's own rows by shared pointer, which is why many checks compare pointers
 * and not just values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableGetter.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

using Tarn::Datatable::DatatableEvent;
using Tarn::Datatable::DatatableInfo;
using Tarn::Datatable::DatatableManager;
using Tarn::UI::GamepadFlagNames;
using Tarn::Utilities::DomainEvents;

namespace TableDemo {
// The meal puzzle's stages, as the table stores them.
enum class MealState { Original = 0, Half = 1, Half2 = 2, Eaten = 3 };
}  // namespace TableDemo

// Gives the table the enum's names, since a row stores an enum as text: Eaten is kept as "Eaten"
// and turned back through these entries. Renaming an entry would change what is stored.
template <>
struct Engine::EnumInfo<TableDemo::MealState> {
    using enum TableDemo::MealState;
    static constexpr EnumEntry<TableDemo::MealState> entries[] = {
        {"Original", Original}, {"Half", Half}, {"Half2", Half2}, {"Eaten", Eaten}};
};

namespace {

// Records every DatatableEvent raised while it lives.
struct EventLog {
    // The bus is handed this object's address, so the destructor must take the same handler off
    // again before the object goes.
    EventLog() { DomainEvents::Register<&EventLog::On>(this); }
    ~EventLog() { DomainEvents::Unregister<&EventLog::On>(this); }
    // Keeps the row itself and not a copy, so tests can check that it is the one in the table.
    void On(const std::shared_ptr<DatatableEvent>& e) { rows.push_back(e->Info); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    std::vector<std::shared_ptr<DatatableInfo>> rows;
    Engine::Lifetime life;
};

}  // namespace

TEST(DatatableManagerTest, InitTrueRebuildsTheDefaultsAndTheGamepadFlags) {
    DatatableManager* table = DatatableManager::I();
    int rebuilds = 0;
    // Subscribed before the first read or write, because that first use builds the table and
    // raises the first rebuild.
    auto sub = table->OnRebuild().Subscribe([&](DatatableManager* m) {
        EXPECT_EQ(m, table);
        ++rebuilds;
    });
    table->SetValue("Clock_Hour", 7.0f);
    // Written straight into the array, past SetValue. The rebuild must bring back 32 false
    // entries, and the default row must never have seen the change, which proves that the two
    // don't share an array.
    table->GetValue("DryBoxInterlayerLock")->BoolArray->at(3) = true;
    auto heldRow = table->GetValue("Clock_Hour");
    EXPECT_EQ(rebuilds, 1);  // the first use built the table

    table->Init(true);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(table->GetValue("Clock_Hour")->FloatValue, 2);
    EXPECT_NE(table->GetValue("Clock_Hour"), heldRow);  // rows held from before are no longer the table's
    EXPECT_EQ(*table->GetValue("DryBoxInterlayerLock")->BoolArray, std::vector<bool>(32, false));
    EXPECT_EQ(*table->Infos()[4]->BoolArray, std::vector<bool>(32, false));  // defaults untouched
    EXPECT_EQ(table->GetValue("Clock_Minute")->FloatValue, 30);
    EXPECT_EQ(table->GetValue("Puzzle_EatMeal_Sandwitch")->StringValue, "Original");
    EXPECT_EQ(table->GetValue("Astrolabe_Date")->FloatValue, 1);
    EXPECT_FALSE(table->GetValue("Gamepad_IsLandscapePhoto")->BoolValue);
    EXPECT_EQ(table->GetValue("NoSuchKey"), nullptr);
    // On a table that is already built, Init(false) does nothing, so the count stays at 2.
    table->Init(false);
    EXPECT_EQ(rebuilds, 2);

    auto keys = table->GetKeys(true);
    // Index 0 is the "<NoKey>" choice, 1 to 13 are the table's keys and 14 to 27 the gamepad
    // flags. GetKeys(false) leaves out the first, giving 27.
    ASSERT_EQ(keys.size(), 1u + 13u + 14u);
    EXPECT_EQ(keys[0], "<NoKey>");
    EXPECT_EQ(keys[1], "Clock_Hour");
    EXPECT_EQ(keys[13], "CampingBoxLock_SwitchE");
    EXPECT_EQ(keys[14], "Gamepad_CameraRotate");
    EXPECT_EQ(keys.back(), "Gamepad_IsLandscapePhoto");
    EXPECT_EQ(table->GetKeys(false).size(), 27u);
    sub.Dispose();  // its handler reads this test's locals
}

TEST(DatatableManagerTest, EverySetValueRaisesExactlyOneEventWithTheLiveRow) {
    DatatableManager* table = DatatableManager::I();
    table->Init(true);
    // Created after Init so that just the writes below are counted.
    EventLog log;

    table->SetValue("Clock_Minute", 45.0f);
    table->SetValue("Puzzle_EatMeal_Coffee", TableDemo::MealState::Eaten);
    table->SetValue(GamepadFlagNames::Gamepad_Camera, true);
    table->SetValue("StarrySkyCompass_Shell", true);
    table->SetValue("Puzzle_EatMeal_Sandwitch", "Half");
    auto replacement = std::make_shared<DatatableInfo>("Astrolabe_Month", 6.0f);
    // Hands over a whole row: the table takes this very pointer in place of its old one, and the
    // event carries it too.
    table->SetValue("Astrolabe_Month", replacement);
    ASSERT_EQ(log.rows.size(), 6u);
    EXPECT_EQ(log.rows[0], table->GetValue("Clock_Minute"));
    EXPECT_EQ(log.rows[0]->FloatValue, 45);
    EXPECT_EQ(table->GetValue("Puzzle_EatMeal_Coffee")->StringValue, "Eaten");
    EXPECT_EQ(log.rows[1]->GetEnumValue<TableDemo::MealState>(), TableDemo::MealState::Eaten);
    EXPECT_EQ(log.rows[2]->Key, "Gamepad_Camera");
    EXPECT_TRUE(table->GetValue("Gamepad_Camera")->BoolValue);
    // Written as plain text but readable as the enum, because both forms are stored as the same
    // string.
    EXPECT_EQ(log.rows[4]->GetEnumValue<TableDemo::MealState>(), TableDemo::MealState::Half);
    EXPECT_EQ(log.rows[5], replacement);
    EXPECT_EQ(table->GetValue("Astrolabe_Month"), replacement);

    // Unknown keys change nothing and raise nothing.
    table->SetValue("NoSuchKey", 1.0f);
    table->SetValue("NoSuchKey", true);
    table->SetValue("NoSuchKey", replacement);
    EXPECT_EQ(log.rows.size(), 6u);
    // Still 27 keys: a write to an unknown key doesn't add a row.
    EXPECT_EQ(table->GetKeys(false).size(), 27u);

    // The array handed over is the row's array: later changes show without an event.
    auto lock = std::make_shared<std::vector<bool>>(32, false);
    table->SetValue("DryBoxInterlayerLock", lock);
    (*lock)[0] = true;
    EXPECT_TRUE(table->GetValue("DryBoxInterlayerLock")->BoolArray->at(0));
    // The handover itself raised the seventh event; the write into the array raised none. Code
    // that needs listeners to notice must go through SetValue.
    EXPECT_EQ(log.rows.size(), 7u);
}

TEST(DatatableManagerTest, RowEnumValueAndTextForm) {
    DatatableInfo meal("Puzzle_EatMeal_Coffee", TableDemo::MealState::Half2);
    EXPECT_EQ(meal.EnumValue(), "Half2");
    // A name that matches no entry isn't an error; reading it gives Original, the entry with value
    // 0.
    meal.SetEnumValue("half2");  // names are case-sensitive
    EXPECT_EQ(meal.GetEnumValue<TableDemo::MealState>(), TableDemo::MealState::Original);

    // BoolValue and FloatValue are printed even when false or 0, while StringValue and BoolArray
    // appear just when the row has them, as the next row shows.
    EXPECT_EQ(DatatableInfo("Clock_Hour", 2.5f).ToString(),
              "<color=#FF0000>Clock_Hour</color> -  BoolValue : <color=#00FF00>False</color>, FloatValue : "
              "<color=#00FFFF>2.5</color>");
    DatatableInfo row("Lock", std::make_shared<std::vector<bool>>(std::vector<bool>{true, false}));
    row.StringValue = "x";
    row.BoolValue = true;
    EXPECT_EQ(row.ToString(),
              "<color=#FF0000>Lock</color> -  BoolValue : <color=#00FF00>True</color>, FloatValue : "
              "<color=#00FFFF>0</color>, StringValue : <color=#FF00FF>x</color>, BoolArray : "
              "<color=#FFFF00>True, False</color>");
}

namespace {
struct ClockFace : Tarn::Datatable::DatatableGetter {
    // The key has to be there before AddComponent returns, as the getter reads its row while it is
    // being created.
    ClockFace() { Key = "Clock_Hour"; }  // as a scene file would set it before creation
    std::vector<float> seen;
    void RefreshValue(const std::shared_ptr<DatatableInfo>& info) override {
        // Null info and changes to other keys are passed over, so seen holds only this clock's
        // hours.
        if (info && info->Key == Key) seen.push_back(info->FloatValue);
    }
};
}  // namespace

TEST(DatatableManagerTest, GetterReadsItsRowWhenCreatedAndFollowsChangesUntilDestroyed) {
    DatatableManager::I()->Init(true);
    DatatableManager::I()->SetValue("Clock_Hour", 4.0f);
    auto* go = Engine::GameObject::Create("Clock");
    auto* face = go->AddComponent<ClockFace>();
    // The 4 was set before the component existed, so it can only come from the read at creation,
    // not from an event.
    EXPECT_EQ(face->seen, std::vector<float>{4});
    DatatableManager::I()->SetValue("Clock_Minute", 10.0f);
    DatatableManager::I()->SetValue("Clock_Hour", 5.0f);
    EXPECT_EQ(face->seen, (std::vector<float>{4, 5}));

    Engine::Object::Destroy(go);
    // Destruction is complete after this tick, and face must not be used from here on. The handler
    // count is checked instead, and it must be 0.
    Engine::World::Get().Tick();
    DatatableManager::I()->SetValue("Clock_Hour", 6.0f);
    EXPECT_EQ(Tarn::Utilities::DomainEvents::HandlerCount<DatatableEvent>(), 0u);
}
