#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/reflection/JsonUtility.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Settings/TempleteSetting.h"
#include "game/Talk/TalkSetting.h"

using namespace Tarn;
using Tarn::Settings::BaseType;

namespace {

// Counts the rebuilds, which are the only thing that runs the sync step.
class CountingTalkSetting : public TalkSetting {
public:
    int syncs = 0;
    void SyncData() override {
        ++syncs;
        TalkSetting::SyncData();
    }
};

void Read(TalkSetting& table, const std::string& json) {
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(json, Engine::TypeOf<TalkSetting>(), &table));
}

std::vector<std::string> Targets(const std::vector<const TalkInfo*>& rows) {
    std::vector<std::string> out;
    for (const auto* r : rows) out.push_back(r->Group() + ":" + r->Target);
    return out;
}

constexpr const char* kTable = R"({"Groups": [
    {"Group": "Ch1", "Infos": [{"Target": "Door"}, {"Target": "Letter"}, {"Target": "Door"}]},
    {"Group": "", "Infos": [{"Target": "Lost"}]},
    {"Group": "Ch2", "Infos": [{"Target": "Window"}]},
    {"Group": "Ch1", "Infos": [{"Target": "Door"}, {"Target": "Stairs"}]}
]})";

}  // namespace

TEST(SettingBaseTest, RowKeyIsKindGroupAndTarget) {
    TalkInfo row;
    row.Target = "Door";
    row.SetGroup("Ch1");
    EXPECT_EQ(row.Key(), "Talk/Ch1/Door");
    row.Target.clear();
    EXPECT_EQ(row.Key(), "Talk/Ch1/");
    Settings::TempleteInfo pattern;
    pattern.Target = "X";
    EXPECT_EQ(pattern.Key(), "Unknown//X");
}

TEST(SettingBaseTest, FirstRowOfAKeyAndFirstGroupOfANameWin) {
    CountingTalkSetting table;
    Read(table, kTable);

    EXPECT_EQ(table.AllKeys(), (std::vector<std::string>{"Talk/Ch1/Door", "Talk/Ch1/Letter",
                                                         "Talk/Ch2/Window", "Talk/Ch1/Stairs"}));
    EXPECT_EQ(table.AllGroups(), (std::vector<std::string>{"Ch1", "Ch2"}));
    EXPECT_EQ(Targets(table.Infos()),
              (std::vector<std::string>{"Ch1:Door", "Ch1:Letter", "Ch2:Window", "Ch1:Stairs"}));

    // The first Door of the first Ch1 group, and the first group named Ch1.
    EXPECT_EQ(table.GetInfo("Talk/Ch1/Door"), &table.Groups[0].Infos[0]);
    EXPECT_EQ(table.GetGroup("Ch1"), &table.Groups[0]);
    // Both Ch1 groups' unique rows, the first group's first.
    EXPECT_EQ(Targets(table.GetInfos("Ch1")),
              (std::vector<std::string>{"Ch1:Door", "Ch1:Letter", "Ch1:Stairs"}));

    // The unnamed group's rows are in no lookup.
    EXPECT_TRUE(table.GetInfos("").empty());
    EXPECT_EQ(table.GetInfo("Talk//Lost"), nullptr);
    EXPECT_EQ(table.GetGroup(""), nullptr);

    // Unknown keys and names give nothing, quietly; keys are case-sensitive.
    Engine::LogCapture log;
    EXPECT_EQ(table.GetInfo("Talk/Ch9/Door"), nullptr);
    EXPECT_EQ(table.GetInfo("talk/Ch1/Door"), nullptr);
    EXPECT_EQ(table.GetGroup("ch1"), nullptr);
    EXPECT_TRUE(table.GetInfos("Ch9").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SettingBaseTest, MapsAreRebuiltOnlyAfterAnEdit) {
    CountingTalkSetting clean;
    Read(clean, R"({"Groups": [{"Group": "Ch1", "Infos": [{"Target": "A"}, {"Target": "B"}]}]})");
    EXPECT_EQ(clean.syncs, 0);  // nothing happens until the first lookup
    clean.GetInfo("Talk/Ch1/A");
    clean.AllKeys();
    clean.GetGroup("Ch1");
    EXPECT_EQ(clean.syncs, 1);

    // A duplicate key or an unnamed group leaves the maps smaller than the table; they are
    // still built once.
    CountingTalkSetting messy;
    Read(messy, kTable);
    messy.GetInfo("Talk/Ch1/Door");
    messy.GetInfo("Talk/Ch1/Door");
    messy.AllGroups();
    EXPECT_EQ(messy.syncs, 1);

    // Each edit rebuilds once, at the next lookup (or at once where the edit itself reloads).
    TalkInfo row;
    row.Target = "C";
    messy.AddInfo("Ch2", row);
    EXPECT_EQ(messy.syncs, 1);
    EXPECT_NE(messy.GetInfo("Talk/Ch2/C"), nullptr);
    messy.GetInfo("Talk/Ch2/C");
    EXPECT_EQ(messy.syncs, 2);
    messy.MoveDown("Ch1", "Door");
    EXPECT_EQ(messy.syncs, 3);
    messy.AllKeys();
    EXPECT_EQ(messy.syncs, 3);

    // Groups appended straight to the list are seen too.
    messy.Groups.push_back({});
    messy.Groups.back().Group = "Ch3";
    EXPECT_NE(messy.GetGroup("Ch3"), nullptr);
    EXPECT_EQ(messy.syncs, 4);

    // An empty table agrees with its empty maps from the start.
    CountingTalkSetting empty;
    EXPECT_TRUE(empty.AllKeys().empty());
    EXPECT_TRUE(empty.Infos().empty());
    EXPECT_EQ(empty.syncs, 0);

    // Forced.
    clean.Load(true);
    EXPECT_EQ(clean.syncs, 2);
}

TEST(SettingBaseTest, ReadingTheAssetAgainDropsTheOldMaps) {
    TalkSetting table;
    Read(table, R"({"Groups": [{"Group": "Ch1", "Infos": [{"Target": "A"}]}]})");
    ASSERT_NE(table.GetInfo("Talk/Ch1/A"), nullptr);
    // Same counts, new rows: the maps must not keep pointing at the rows that were replaced.
    Read(table, R"({"Groups": [{"Group": "Ch2", "Infos": [{"Target": "B"}]}]})");
    EXPECT_EQ(table.GetInfo("Talk/Ch1/A"), nullptr);
    ASSERT_NE(table.GetInfo("Talk/Ch2/B"), nullptr);
    EXPECT_EQ(table.GetInfo("Talk/Ch2/B")->Group(), "Ch2");
}

TEST(SettingBaseTest, SyncStepsRestoreWhatIsNotStored) {
    NPCSetting npc;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(
        R"({"Groups": [{"Group": "Ch1", "Infos": [{"Target": "Guide"}]}]})", npc));
    ASSERT_EQ(npc.Groups[0].Infos[0].Type(), BaseType::Unknown);
    const NPInfo* guide = npc.GetInfo("NPC/Ch1/Guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Type(), BaseType::NPC);

    NPOSetting npo;
    npo.Groups.push_back({});
    npo.Groups[0].Group = "Ch1";
    npo.Groups[0].Infos.emplace_back();
    npo.Groups[0].Infos[0].Target = "Drawer";
    EXPECT_EQ(npo.AllKeys(), std::vector<std::string>{"NPO/Ch1/Drawer"});

    // The pattern table restores nothing.
    Settings::TempleteSetting pattern;
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(
        R"({"Groups": [{"Group": "G", "Infos": [{"Target": "T", "Param1": "p"}]}]})", pattern));
    EXPECT_EQ(pattern.AllKeys(), std::vector<std::string>{"Unknown//T"});
    EXPECT_EQ(pattern.GetInfo("Unknown//T")->Param1, "p");
}

TEST(SettingBaseTest, ATableWithoutItsOwnSyncStepThrows) {
    struct Bare : Settings::SettingBase<TalkGroup, TalkInfo> {};
    Bare bare;
    bare.Groups.push_back({});
    bare.Groups[0].Group = "Ch1";
    EXPECT_THROW(bare.AllKeys(), Settings::SettingSyncException);
}

TEST(SettingBaseTest, EditingOperations) {
    TalkSetting table;
    Read(table, R"({"Groups": [
        {"Group": "B", "Infos": [{"Target": "y"}, {"Target": "x"}, {"Target": "z"}]},
        {"Group": "A", "Infos": [{"Target": "k"}]}
    ]})");
    auto order = [&] {
        std::string s;
        for (const auto& g : table.Groups) {
            s += g.Group + "[";
            for (const auto& i : g.Infos) s += i.Target;
            s += "]";
        }
        return s;
    };

    table.MoveUp("B");    // already first
    table.MoveDown("A");  // already last
    table.MoveUp("Missing");
    EXPECT_EQ(order(), "B[yxz]A[k]");
    table.MoveDown("B", "y");
    EXPECT_EQ(order(), "B[xyz]A[k]");
    table.MoveUp("B", "z");
    EXPECT_EQ(order(), "B[xzy]A[k]");
    table.Sort("B");
    EXPECT_EQ(order(), "B[xyz]A[k]");
    table.Sort("");
    EXPECT_EQ(order(), "A[k]B[xyz]");
    EXPECT_EQ(table.FindIndex_Group("B"), 1);
    EXPECT_EQ(table.FindIndex_Info(table.Groups[1], "z"), 2);
    EXPECT_EQ(table.FindIndex_Info(table.Groups[1], "q"), -1);

    TalkInfo added;
    added.Target = "n";
    table.AddInfo("A", added);
    table.AddInfo("Missing", added);
    TalkGroup c;
    c.Group = "C";
    table.AddGroup(c);
    EXPECT_EQ(order(), "A[kn]B[xyz]C[]");
    ASSERT_NE(table.GetInfo("Talk/A/n"), nullptr);  // the changed counts rebuild the maps
    EXPECT_NE(table.GetGroup("C"), nullptr);

    table.RemoveInfo("B", "y");
    table.RemoveInfo("B", "missing");
    EXPECT_EQ(order(), "A[kn]B[xz]C[]");
    EXPECT_EQ(table.GetInfo("Talk/B/y"), nullptr);
    EXPECT_EQ(table.GetInfo("Talk/B/z"), &table.Groups[1].Infos[1]);
}
